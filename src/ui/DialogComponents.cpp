/*
 * Adds the component classes of the dialogs to the ComponentRegistry in one pass; a further dialog
 * component joins them with its include above and an Add line in Register, and must have the class
 * type that Add takes.
 */
#include "ui/DialogComponents.h"

#include "platform/core/ComponentClass.h"
#include "ui/ADSController.h"
#include "ui/CooldownKey.h"
#include "ui/CooldownSkis.h"
#include "ui/MessageBonusFirst.h"
#include "ui/MessageBuyKeys.h"
#include "ui/MessagePauseGame.h"
#include "ui/MessageRate.h"
#include "ui/MessageSaveMe.h"
#include "ui/MessageTimeCount.h"

namespace DialogComponents {

void Register() {
    ComponentRegistry::Add<ADSController>();
    ComponentRegistry::Add<MessageSaveMe>();
    ComponentRegistry::Add<MessageBuyKeys>();
    ComponentRegistry::Add<MessageBonusFirst>();
    ComponentRegistry::Add<MessagePauseGame>();
    ComponentRegistry::Add<MessageTimeCount>();
    ComponentRegistry::Add<MessageRate>();
    ComponentRegistry::Add<CooldownKey>();
    ComponentRegistry::Add<CooldownSkis>();
}

}  // namespace DialogComponents
