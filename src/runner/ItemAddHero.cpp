/*
 * Finds where a carried model sits on a given body by searching setupItem in order: the first
 * match wins, and the returned pointer holds only while setupItem is left unchanged.
 */
#include "runner/ItemAddHero.h"

#include "platform/core/FieldCodec.h"

void SetupItemBody::Reflect(FieldVisitor& v) {
    v.Field("codeBody", codeBody);
    v.Field("nameBoneAdd", nameBoneAdd);
    v.Field("localPoint", localPoint);
    v.Field("localAngle", localAngle);
    v.Field("localScale", localScale);
}

void ItemAddHero::Reflect(FieldVisitor& v) {
    v.Field("setupItem", setupItem);
}

const SetupItemBody* ItemAddHero::SetupFor(const std::string& codeBody) const {
    for (const SetupItemBody& setup : setupItem) {
        if (setup.codeBody == codeBody) return &setup;
    }
    return nullptr;
}
