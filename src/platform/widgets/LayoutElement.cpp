/*
 * Reflects the settings one field per axis; the header's accessors pick width for axis 0 and
 * height for any other.
 */
#include "platform/widgets/LayoutElement.h"

#include "platform/core/FieldCodec.h"

void LayoutElement::Reflect(FieldVisitor& v) {
    v.Field("ignoreLayout", ignoreLayout);
    v.Field("minWidth", minWidth);
    v.Field("minHeight", minHeight);
    v.Field("preferredWidth", preferredWidth);
    v.Field("preferredHeight", preferredHeight);
    v.Field("flexibleWidth", flexibleWidth);
    v.Field("flexibleHeight", flexibleHeight);
}
