#pragma once

#include "engine/core/device.h"
#include "game/data/settings_record.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Configs {

/// One text of the interface in each language. Where a language has no text, English stands.
class LocalizationTextData {
public:
    const std::string& Id() const { return _id; }

    /// Belarusian and Ukrainian read the Russian text; Chinese reads the second Chinese text where one
    /// is given and LocalizationSettings::UseChinese2() is set.
    const std::string& GetLocalizedText(Engine::SystemLanguage language) const;

    std::string _id;
    std::string _english;
    std::string _russian;
    std::string _chinese;
    std::string _chinese2;

    RECORD_FIELDS(_id, _english, _russian, _chinese, _chinese2)
};

/// The texts shown to the player, by id, in the language that the localization applier chose.
class LocalizationSettings : public SettingsRecord<LocalizationSettings> {
public:
    /// The second Chinese texts are for one store's channels; false again in every new run.
    static bool& UseChinese2();

    /// Sets UseChinese2 when the channel's name holds "4399", and registers the texts by id: an id
    /// given twice logs an error, and its first text stays.
    void Initialize(std::string_view channelName);
    void SetLanguage(Engine::SystemLanguage language) { _language = language; }

    /// Nothing for an id that is not registered.
    std::optional<std::string> GetLocalizedText(const std::string& id) const;

    std::vector<LocalizationTextData> _strings;

    RECORD_FIELDS(_strings)

private:
    Engine::SystemLanguage _language = Engine::SystemLanguage::English;
    std::map<std::string, size_t, std::less<>> _localizationDataById;
};

} // namespace Game::Configs
