/*
 * Reflects just the fields that rows and columns share.
 */
#include "platform/widgets/HorizontalLayoutGroup.h"

void HorizontalLayoutGroup::Reflect(FieldVisitor& v) {
    ReflectLine(v);
}
