/*
 * Reflects through ReflectLine alone; the column adds no fields.
 */
#include "platform/widgets/VerticalLayoutGroup.h"

void VerticalLayoutGroup::Reflect(FieldVisitor& v) {
    ReflectLine(v);
}
