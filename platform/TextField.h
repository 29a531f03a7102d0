#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Pointer.h"

class Label;

/// One line of text that the player edits after clicking it. Its object needs an image to take the click.
class TextField final : public Component, public IClickHandler {
public:
    /// Shows the text: a label on a child, which the field makes a single line.
    Ref<Label> m_label;
    /// The most characters that the player can enter.
    int m_characterLimit = 24;

    /// The player changed the text.
    Event<const std::string&> e_onValueChanged;
    /// Editing ended: by Enter, a press elsewhere, the loss of the application's focus, or the field being hidden.
    Event<const std::string&> e_onEndEdit;

    const std::string& Text() const { return m_text; }
    /// Raises no event.
    void SetText(std::string a_text);

    bool IsEditing() const;
    /// Takes the keyboard from any other field, with the caret at the end.
    void BeginEdit();
    void EndEdit();

    /// The field that has the keyboard, or null.
    static TextField* Edited();
    /// Inserts at the caret. Control characters and bytes that are not UTF-8 are dropped.
    void Type(std::string_view a_text);
    void PressKey(EEditKey a_key);

private:
    class Caret;

    void OnCreate() override;
    void OnDisable() override { EndEdit(); }
    void OnPointerClick(const PointerEvent& a_event) override;

    void Replace(std::size_t a_from, std::size_t a_to, std::string_view a_with);
    void MoveCaret(std::size_t a_byte);
    void ShowText() const;

    std::string m_text;
    std::size_t m_caret = 0;
    double m_caretMovedAt = 0;
};
