/*
 * Remembers where the pointer is for each press event it receives and then sends the matching list
 * of calls, so a receiver that reads the position gets the values of the current event.
 */
#include "platform/widgets/TouchArea.h"

#include "platform/core/FieldCodec.h"

void TouchArea::Reflect(FieldVisitor& v) {
    v.Field("onDown", onDown);
    v.Field("onStay", onStay);
    v.Field("onUp", onUp);
    v.Field("pressed", pressed);
    v.Field("pointerPosition", pointerPosition);
}

void TouchArea::Track(const PointerEvent& event) {
    pointerPosition = event.position;
    pressPosition = event.pressPosition;
    screenPosition = event.screenPosition;
}

void TouchArea::OnPointerDown(const PointerEvent& event) {
    pressed = true;
    Track(event);
    UiCall::InvokeAll(onDown);
}

void TouchArea::OnPointerHold(const PointerEvent& event) {
    Track(event);
    UiCall::InvokeAll(onStay);
}

void TouchArea::OnPointerUp(const PointerEvent& event) {
    // Cleared before the calls go out, so an onUp receiver already sees Pressed() as false.
    pressed = false;
    Track(event);
    UiCall::InvokeAll(onUp);
}
