/*
 * Finds an interface text by id and picks its language, falling back to English. Initialize must
 * run before any look-up by id, as it builds the map from id to position in _strings.
 */
#include "game/data/localization_settings.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace Game::Configs {

const std::string& LocalizationTextData::GetLocalizedText(Engine::SystemLanguage language) const
{
    using Engine::SystemLanguage;
    const std::string* text = &_english;
    switch (language) {
    case SystemLanguage::Belarusian:
    case SystemLanguage::Russian:
    case SystemLanguage::Ukrainian: text = &_russian; break;
    case SystemLanguage::Chinese:
        text = LocalizationSettings::UseChinese2() && !_chinese2.empty() ? &_chinese2 : &_chinese;
        break;
    default: break;
    }
    // An empty second Chinese text gives way to the first, and an empty first one to English here;
    // if English is empty too, the result is empty.
    return text->empty() ? _english : *text;
}

namespace {

struct RunTexts {
    bool useChinese2 = false;
};

} // namespace

bool& LocalizationSettings::UseChinese2()
{
    return Engine::PerRun<RunTexts>().useChinese2;
}

void LocalizationSettings::Initialize(std::string_view channelName)
{
    // Only ever switches the flag on: another channel name later in the same run does not clear
    // it.
    if (channelName.find("4399") != std::string_view::npos)
        UseChinese2() = true;
    _localizationDataById.clear();
    for (size_t i = 0; i < _strings.size(); ++i)
        if (!_localizationDataById.emplace(_strings[i].Id(), i).second)
            Engine::Log::Error("Localization id \"{}\" is already registered.", _strings[i].Id());
}

std::optional<std::string> LocalizationSettings::GetLocalizedText(const std::string& id) const
{
    const auto found = _localizationDataById.find(id);
    if (found == _localizationDataById.end())
        return std::nullopt;
    return _strings[found->second].GetLocalizedText(_language);
}

} // namespace Game::Configs
