/*
 * Turns a stored target, method name and argument text into a SendMessage, keeping the text as a
 * ready Value and warning once per call object when it cannot be sent.
 */
#include "platform/widgets/UiCall.h"

#include <spdlog/spdlog.h>

#include "platform/core/FieldCodec.h"

void UiCall::Reflect(FieldVisitor& v) {
    v.Field("target", target);
    v.Field("method", method);
    v.Field("argument", argument);
}

void UiCall::Invoke(const Value& fallback) const {
    GameObject* receiver = target.Get();
    if (!receiver || method.empty()) {
        if (!warned) {
            spdlog::warn("interface call {}: {}", method.empty() ? "(unnamed)" : method,
                         receiver ? "no method named" : "its target is gone or not set");
            warned = true;
        }
        return;
    }
    if (argument.empty()) {
        receiver->SendMessage(method, fallback);
        return;
    }
    const auto* held = std::get_if<std::string>(&argumentValue);
    // Rebuilt only when the cached Value holds no string or a different one, so changing argument
    // from "2" to "3" takes effect at the next call.
    if (!held || *held != argument) argumentValue = argument;
    receiver->SendMessage(method, argumentValue);
}

void UiCall::InvokeAll(const std::vector<UiCall>& calls, const Value& fallback) {
    for (const UiCall& call : calls) call.Invoke(fallback);
}
