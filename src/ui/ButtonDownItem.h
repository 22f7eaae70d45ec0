#pragma once
// A row of a scrolling list that folds open to show more and closes again, animating its
// height over timeRun fixed steps; opening one row closes the open others. A press low on the
// screen also pulls the list up while the row opens, so the opened row stays in view.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class LayoutElement;
class RectTransform;
class ScrollRect;

class ButtonDownItem : public Component<ButtonDownItem> {
public:
    static constexpr const char* className = "ButtonDownItem";

    Ref<GameObject> listItems;
    float minHeightItem = 80.0f;
    float maxHeightItem = 160.0f;
    int timeRun = 10;
    bool statusOpen = false;
    Ref<RectTransform> objParent;
    Ref<ScrollRect> myScrollrect;
    float pointWorld = -1.0f;  // reference height (of 800) below which a press pulls the list up
    float originElas = 0.0f;
    float originDeceler = 0.0f;
    Ref<LayoutElement> layoutEdit;
    float stepRun = 0.0f;
    bool mesRun = false;
    int runTime = 0;
    int typeRun = 1;
    bool pullUp = false;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<ButtonDownItem>& table);

    void ButtonClick();
    void ButtonDown();
    void ButtonUp();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void CloseOthers();
    void Finish();
};
