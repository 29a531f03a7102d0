#pragma once

#include "app/ui/Buttons.h"
#include "toolkit/ui/PopupPanel.h"

namespace Nerin::Ui {

struct PopupStyle {
    /// With none the title is empty, for code to write.
    std::string_view titleSid = {};
    float width = Theme::kPopupWidth;
    /// 0 makes the body a column that the window grows to hold. Otherwise it is an empty rectangle of that height;
    /// up to 1300 stays clear of the banner in every window.
    float bodyHeight = 0;
    bool bCloseButton = true;
    /// For a popup that is placed in the scene and shown again and again, rather than made from a template each time.
    bool bKeep = false;
};

struct PopupFrame {
    SceneObject& window;
    Label& title;
    /// Below the title, and inside the window's padding.
    SceneObject& body;
    float bodyWidth;
};

/// Makes the panel's object a popup that covers its parent and is hidden until shown: a dimmed background that takes
/// the pointer and carries an unbound Button, and a window with a title and a close button.
///
///     auto& panel = a_root.Add<UIRateUs>();
///     const Ui::PopupFrame frame = Ui::Popup(panel, {.titleSid = "SID_RATE_US_TITLE"});
///     Ui::Translated(frame.body, "Question", "SID_RATE_US_DESC", Ui::Sized(frame.bodyWidth, 160));
///     panel.YesButton = Ui::TextButton(frame.body, "Yes", "SID_RATE_US_YES");
PopupFrame Popup(Orlix::PopupPanel& a_panel, const PopupStyle& a_style = {});

}  // namespace Nerin::Ui
