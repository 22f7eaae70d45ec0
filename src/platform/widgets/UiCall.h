#pragma once
// One call an interface element makes when something happens to it (a button's click, a
// slider's change): a named method sent to a target object with GameObject::SendMessage.
// Content lists them as {"target": "#menu", "method": "OpenShop", "argument": "2"}; the argument
// text converts to the method's parameter type and is left out for methods without one.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Value.h"

struct UiCall {
    Ref<GameObject> target;
    std::string method;
    std::string argument;  // empty: the element's own value, when it has one

    void Reflect(FieldVisitor& v);

    // Sends the call: the argument text when given, `fallback` otherwise. A missing target or a
    // blank method logs once and does nothing.
    void Invoke(const Value& fallback = {}) const;
    // Sends every call of a list in order.
    static void InvokeAll(const std::vector<UiCall>& calls, const Value& fallback = {});

private:
    // The argument as a Value, made once, so calls made every frame do not allocate.
    mutable Value argumentValue;
    mutable bool warned = false;
};
