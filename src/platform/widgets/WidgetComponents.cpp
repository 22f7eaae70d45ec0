/*
 * Adds each toolkit component included above to ComponentRegistry, one call per class. Only the
 * type is passed, so anything the registry needs must come from the class itself;
 * VerticalLayoutGroup, for one, carries its name in className. A new component needs both its
 * include and its own Add line here.
 */
#include "platform/widgets/WidgetComponents.h"

#include "platform/core/ComponentClass.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/SettleMotion.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TouchArea.h"
#include "platform/widgets/VerticalLayoutGroup.h"

namespace WidgetComponents {

void Register() {
    ComponentRegistry::Add<Button>();
    ComponentRegistry::Add<TouchArea>();
    ComponentRegistry::Add<Slider>();
    ComponentRegistry::Add<ScrollRect>();
    ComponentRegistry::Add<Mask>();
    ComponentRegistry::Add<LayoutElement>();
    ComponentRegistry::Add<VerticalLayoutGroup>();
    ComponentRegistry::Add<HorizontalLayoutGroup>();
    ComponentRegistry::Add<GridLayoutGroup>();
    ComponentRegistry::Add<ContentSizeFitter>();
    ComponentRegistry::Add<SettleMotion>();
}

}  // namespace WidgetComponents
