/*
 * Edits one line of UTF-8 text shown by a label, with a caret that a nested component paints. At
 * most one field per app is being edited, and beginning an edit ends the previous one. Typing and
 * deleting both go through Replace, which updates the text, the caret and the label before it
 * raises the change event. The caret is a byte offset, so moves by key step over whole characters.
 */
#include "platform/TextField.h"

#include <algorithm>
#include <cmath>

#include <boost/locale/utf.hpp>

#include "platform/Label.h"
#include "platform/Painter.h"
#include "platform/PerApp.h"
#include "platform/Time.h"

namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;
/// The text shrinks as far as it must, so that the caret is always in view.
constexpr float kSmallestText = 1;

PerApp<Ref<TextField>> s_edited;

using Utf8 = boost::locale::utf::utf_traits<char>;

// Steps back at least one byte and on over trailing bytes. With a one-byte and then a two-byte
// character, offset 3 leads to 1; offset 0 stays.
std::size_t CharacterBefore(const std::string& a_text, std::size_t a_byte) {
    while (a_byte > 0 && Utf8::is_trail(a_text[--a_byte])) {
    }
    return a_byte;
}

std::size_t CharacterAfter(const std::string& a_text, std::size_t a_byte) {
    // The index may reach the size, where a string yields a null character; that is no trailing
    // byte, so the loop ends.
    while (a_byte < a_text.size() && Utf8::is_trail(a_text[++a_byte])) {
    }
    return a_byte;
}

bool IsPrintable(boost::locale::utf::code_point a_character) {
    const bool bControl = a_character < 0x20 || (a_character >= 0x7F && a_character < 0xA0);
    // Malformed bytes decode to marker values that are not valid code points, so they are refused
    // here too.
    return !bControl && boost::locale::utf::is_valid_codepoint(a_character);
}

std::string FirstPrintable(std::string_view a_text, std::ptrdiff_t a_count) {
    std::string kept;
    // A count of zero or less keeps nothing.
    for (auto at = a_text.begin(); at != a_text.end() && a_count > 0;) {
        const auto start = at;
        if (IsPrintable(Utf8::decode(at, a_text.end()))) {
            kept.append(start, at);
            --a_count;
        } else {
            // Goes on one byte after the start, not where decoding stopped, so a broken sequence
            // does not swallow a good character behind it.
            at = start + 1;
        }
    }
    return kept;
}

}  // namespace

/// Blinks on the label's object while its field is being edited.
class TextField::Caret final : public Component, public CanvasPaintable {
public:
    explicit Caret(TextField& a_field) : m_field(a_field) {}

    void PaintInCanvas(Painter& a_painter) override {
        // The reference is checked because the caret lives on the label's object, not on the
        // field's.
        if (!m_field || !m_field->IsEditing())
            return;
        // Visible for the first half of each second since the caret last moved: shown at 0.3,
        // hidden at 0.7, shown again at 1.2. Moving it therefore shows it at once.
        if (std::fmod(Time::UnscaledNow() - m_field->m_caretMovedAt, kBlinkSeconds) >= kBlinkSeconds / 2)
            return;

        const Label& label = *m_field->m_label;
        const Rect line = label.Block().CaretAt(m_field->m_caret);
        a_painter.FillRect(Object(), Rect::Around(label.BlockCorner() + line.Center(), {kCaretWidth, line.Size().y}),
                           label.m_color);
    }

private:
    Ref<TextField> m_field;
};

void TextField::OnCreate() {
    m_label->SingleLine().ShrinkTo(kSmallestText);
    m_label->Object().Add<Caret>(*this);
    ShowText();
}

void TextField::SetText(std::string a_text) {
    m_text = std::move(a_text);
    // Puts the caret at the end. Unlike Replace, setting the text raises no event.
    MoveCaret(m_text.size());
    ShowText();
}

TextField* TextField::Edited() {
    return s_edited->Get();
}

bool TextField::IsEditing() const {
    return Edited() == this;
}

void TextField::BeginEdit() {
    if (IsEditing() || !IsActiveAndEnabled())
        return;
    // The other field's end handlers run before this one takes over.
    if (TextField* other = Edited())
        other->EndEdit();
    *s_edited = this;
    MoveCaret(m_text.size());
}

void TextField::EndEdit() {
    // Makes a second call harmless, so the end event is raised once per edit.
    if (!IsEditing())
        return;
    *s_edited = nullptr;
    e_onEndEdit.Raise(std::string(m_text));  // A copy, as a handler may set the text.
}

void TextField::OnPointerClick(const PointerEvent& a_event) {
    // The click that begins the edit leaves the caret at the end; later clicks place it at the
    // character hit.
    if (!IsEditing()) {
        BeginEdit();
        return;
    }
    const Vec2 point = m_label->Object().WorldToLocal({View::Current().ScreenToWorld(a_event.position), 0});
    MoveCaret(m_label->Block().ByteAt(point - m_label->BlockCorner()));
}

void TextField::Type(std::string_view a_text) {
    // Counts lead bytes, one per character. With a limit of 10 and 8 characters present, typing
    // "abc" adds "ab"; if the text is already over the limit, nothing is added.
    const auto characters = std::ranges::count_if(m_text, Utf8::is_lead);
    Replace(m_caret, m_caret, FirstPrintable(a_text, m_characterLimit - characters));
}

void TextField::PressKey(EEditKey a_key) {
    switch (a_key) {
        case EEditKey::BACKSPACE:
            // At the start of the text both offsets are 0, so Replace returns without an event.
            // DELETE behaves the same at the end.
            return Replace(CharacterBefore(m_text, m_caret), m_caret, {});
        case EEditKey::DELETE:
            return Replace(m_caret, CharacterAfter(m_text, m_caret), {});
        case EEditKey::LEFT:
            return MoveCaret(CharacterBefore(m_text, m_caret));
        case EEditKey::RIGHT:
            return MoveCaret(CharacterAfter(m_text, m_caret));
        case EEditKey::HOME:
            return MoveCaret(0);
        case EEditKey::END:
            return MoveCaret(m_text.size());
        case EEditKey::ENTER:
            return EndEdit();
    }
}

void TextField::Replace(std::size_t a_from, std::size_t a_to, std::string_view a_with) {
    if (a_from == a_to && a_with.empty())
        return;
    m_text.replace(a_from, a_to - a_from, a_with);
    // The caret and label are settled before the event, so a handler sees the finished state and
    // may set the text itself.
    MoveCaret(a_from + a_with.size());
    ShowText();
    e_onValueChanged.Raise(std::string(m_text));
}

void TextField::MoveCaret(std::size_t a_byte) {
    // The caret must not lie beyond the text, as Replace uses it as a position.
    m_caret = std::min(a_byte, m_text.size());
    m_caretMovedAt = Time::UnscaledNow();
}

void TextField::ShowText() const {
    if (m_label)
        m_label->SetText(m_text);
}
