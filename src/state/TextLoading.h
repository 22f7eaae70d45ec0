#pragma once
// An animated "Loading" label: the word in the current language followed by one, two, three
// dots, then none, a step a second.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;

class TextLoading : public Component<TextLoading> {
public:
    static constexpr const char* className = "TextLoading";

    Ref<Text> textLoading;
    std::string originText = "Loading";
    int numDots = 0;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<TextLoading>& table);

    void CallStart();
    void UpdateText();
};
