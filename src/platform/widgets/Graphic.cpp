/*
 * Keeps the fields shared by drawn elements and lets clips write them by name.
 */
#include "platform/widgets/Graphic.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"

void Graphic::ReflectGraphic(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
}

bool Graphic::SetAnimatedColor(std::string_view property, const Color& value) {
    if (property != "color") return false;
    color = value;
    return true;
}

// Changes only the alpha, leaving the rest of the colour alone; Image's override falls back to
// this for other names.
bool Graphic::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "alpha") return false;
    color.a = value;
    return true;
}
