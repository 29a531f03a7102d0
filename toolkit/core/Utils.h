#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "platform/Format.h"
#include "toolkit/core/ExtensionMethods.h"

namespace Orlix::Utils {

/// The title is not used. On a later frame a_onOpened hears whether the page was opened.
void OpenURL(const std::string& a_url, std::string_view a_pageTitle = {}, Callback<bool> a_onOpened = {});
// The addresses of these three are settings.
void OpenGameStoreUrl(Callback<bool> a_onOpened = {});
void OpenTermsAndPrivacyUrl(Callback<bool> a_onOpened = {});
void OpenInstagramUrl(Callback<bool> a_onOpened = {});

/// Keeps the screen lit, and switches the log off unless this is a development build.
void SleepAndLogDisable();

/// Loads the toolkit's configuration holder from its usual address and puts it under the parent.
Task LoadConfigPrefab(Ref<SceneObject> a_parent);

/// Appends the T of the object and of each of its descendants, active or not, parents first.
template <class T>
void FindAllComponents(SceneObject* a_object, std::vector<T*>& a_foundList) {
    if (!a_object)
        return;
    if (T* found = a_object->Get<T>())
        a_foundList.push_back(found);
    for (SceneObject* child : a_object->Children())
        FindAllComponents(child, a_foundList);
}

template <class T>
T GetRandomFromList(const std::vector<T>& a_list) {
    return Random(a_list);
}

/// "( a\tb\t )", or "" for an empty list. Elements may be pointers or optionals, of which the empty are skipped.
template <class T>
std::string ListToString(const std::vector<T>& a_list) {
    std::string text;
    const auto add = [&](const auto& a_element) {
        if constexpr (requires { a_element.ToString(); })
            text += a_element.ToString() + '\t';
        else
            text += fmt::format("{}\t", a_element);
    };
    for (const T& element : a_list) {
        if constexpr (!requires { *element; })
            add(element);
        else if (element)
            add(*element);
    }
    return a_list.empty() ? "" : "( " + text + " )";
}

constexpr bool InRange(int a_inValue, int a_minInclusive, int a_maxInclusive) {
    return a_minInclusive <= a_inValue && a_inValue <= a_maxInclusive;
}

/// Carries a value from one range to another.
float Remap(float a_value, float a_aOld, float a_bOld, float a_aNew, float a_bNew);
/// Each range runs from x to y.
float Remap(float a_value, Vec2 a_from, Vec2 a_to, bool a_bClamped);

std::string RemoveAllWhitespacesAndNewLines(std::string a_text);
/// Combines each 16-bit character with the low 16 bits of the key, and so undoes itself.
std::u16string XorEncryption(std::u16string a_encryptMe, int a_key);

}  // namespace Orlix::Utils
