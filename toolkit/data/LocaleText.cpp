#include "toolkit/data/LocaleText.h"

#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "toolkit/data/Locale.h"

namespace Orlix {

// An object that is activated late in a frame is drawn before its own first frame, and must not show the bare id.
void LocaleText::OnEnable() {
    if (!m_bHadFirstFrame)
        Translate();
}

void LocaleText::OnFirstFrame() {
    m_bHadFirstFrame = true;
    Translate();
}

void LocaleText::Translate() {
    const Label* label = Object().Get<Label>();
    if (m_initialized || !Locale::Get() || !label || label->Text() == m_shown)
        return;
    m_sid = label->Text();
    UpdateText(*Locale::Get());
}

void LocaleText::UpdateText(const Locale& a_locale) {
    if (!m_sid.empty())
        Show(a_locale.Get(m_sid));
}

void LocaleText::SetText(std::string a_newText, std::string a_sid) {
    m_sid = std::move(a_sid);
    m_initialized = true;
    Show(std::move(a_newText));
}

void LocaleText::Show(std::string a_text) {
    m_shown = checkForNewLine ? ReplaceAll(std::move(a_text), "\\N", "\n") : std::move(a_text);
    if (Label* label = Object().Get<Label>())
        label->SetText(m_shown);
}

}  // namespace Orlix
