#pragma once
// The timer panel of an active power-up on the run screen: its icon and a bar that drains while
// the power-up lasts, counted in fixed steps of game time. When the time is up the panel plays
// its closing animation, ends the power-up on the runner (unless told not to), lets the panels
// above it in its column drop one row, and goes. Modules::SetPanelShowItem makes and places them.
//
// Panels sit in two columns under Modules::containMesItems, a strip as wide as the screen: even
// slots on the left, anchored to its left edge, odd on the right, anchored to its right edge (so
// on a wide window they keep to the window's sides), row = slot / 2, rowHeight apart. The template
// carries children "Icon", "RunTime" (a filled image: 1 all the time left, 0 none) and "Number", an
// Animator with "TriOpen" and "TriClose", and a SettleMotion that plays the part of its 2D body.
#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "state/TypeItems.h"

class Image;

class PanelShowUseItem : public Component<PanelShowUseItem> {
public:
    static constexpr const char* className = "PanelShowUseItem";

    // Where the columns and rows are, in the container's reference units: each column a little
    // in from its edge (the templates are anchored to those edges).
    static constexpr float leftColumnX = 8.0f;
    static constexpr float rightColumnX = -8.0f;
    static constexpr float rowHeight = 60.0f;
    // The push a panel gets when it appears or drops a row.
    static constexpr glm::vec2 settleForce{1.0f, -7000.0f};

    int numberSlot = 0;
    TypeItems codeItemNow = TypeItems::coin;
    glm::vec2 timeUseItem{0.0f};  // (shortest, longest) seconds
    int totalTime = 0;            // fixed steps drawn for this showing
    int runTimeCool = 0;          // fixed steps counted
    Ref<Image> imgProgressBar;
    bool handleContent = true;  // closing also ends the power-up on the runner

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<PanelShowUseItem>& table);

    // Draws a new duration from `newTime` and counts again from the start; a close already under
    // way is called off, since the power-up has just been taken again.
    void ResetTime(glm::vec2 newTime);
    // Ends the panel at the next fixed step; `handleContentInput` says whether the power-up ends.
    void RemovePanel(bool handleContentInput);
    // The close sequence: "TriClose", then DestroyPanel 0.3 s later.
    void SetClosePanel();
    void DestroyPanel();
    // Moves this panel one row down its column (a panel below it has gone).
    void DropOneRow();
    bool Closing() const { return closing; }
    // Gone at the end of this frame: no longer a panel of its column.
    bool Removed() const { return removed; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    bool Counts() const;
    void EndPowerUpOnRunner() const;
    void DropPanelsAbove() const;
    void PushDown();

    bool closing = false;
    bool removed = false;
    bool started = false;
    bool removeAtStart = false;  // RemovePanel came before Start
};
