#pragma once

#include <string>

#include "platform/Component.h"

namespace Orlix {

class Locale;

/// Translates the label of its object when it first appears: the label's authored text is the id.
class LocaleText : public Component {
public:
    /// Whether \N in the text breaks the line.
    bool checkForNewLine = false;

    /// Shows that locale's text of the label's id.
    virtual void UpdateText(const Locale& a_locale);
    /// Shows a text of the caller's own, in place of the first frame's translation.
    virtual void SetText(std::string a_newText, std::string a_sid);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void Translate();
    void Show(std::string a_text);

    std::string m_sid;
    std::string m_shown;
    bool m_bHadFirstFrame = false;
    bool m_initialized = false;
};

}  // namespace Orlix
