#pragma once

#include "game/data/game_enums.h"
#include "game/data/settings_record.h"

#include <string>
#include <tuple>
#include <vector>

namespace Engine {
class Material;
}
namespace Engine::Ui {
class Sprite;
}

/// The redeem codes that unlock eggs, and the special characters offered when the redeem chain
/// closes. An index names an entry of RedeemInfos; a code is a whole number of CodeNums digits.
namespace Game::Configs {

struct RedeemInfo {
    int RedeemCode = 0;
    std::vector<int> PendantIndex;
    Engine::Asset<Engine::Ui::Sprite> Icon;
    Engine::Asset<Engine::Material> Mat;
    std::string Name;

    RECORD_FIELDS(RedeemCode, PendantIndex, Icon, Mat, Name)
};

struct SpecialSkinInfo {
    std::string Name;
    std::string Desc;
    int PendantIndex = 0;
    Models::SpecialAbility SpecialAbility = Models::SpecialAbility::None;
    std::string VideoName;

    RECORD_FIELDS(Name, Desc, PendantIndex, SpecialAbility, VideoName)
};

struct RedeemPopupSettings : SettingsRecord<RedeemPopupSettings> {
    /// The code's decimal digits, the most significant first.
    std::vector<int> GetRedeemCodes(int index) const;
    bool EqualCode(int code) const;
    /// The first entry with this code; −1 when there is none.
    int GetCodeIndex(int code) const;

    /// A negative index reads as 0.
    const Engine::Asset<Engine::Material>& GetMaterial(int index) const;
    const std::vector<int>& GetPendant(int index) const;
    const std::string& GetName(int index) const;
    /// No icon below index 1.
    Engine::Asset<Engine::Ui::Sprite> GetIcon(int index) const;

    /// Name, description and video of an entry drawn from Engine::Random.
    std::tuple<std::string, std::string, std::string> GetRandomSpecialSkinInfo() const;
    /// Of the first entry with this name; 0 and None when there is none.
    int GetSpecialSkinInfoPendantIndex(const std::string& name) const;
    Models::SpecialAbility GetSpecialSkinInfoSpecialAbility(const std::string& name) const;

    int CodeNums = 0;
    std::vector<RedeemInfo> RedeemInfos;
    std::vector<Configs::SpecialSkinInfo> SpecialSkinInfo;

    RECORD_FIELDS(CodeNums, RedeemInfos, SpecialSkinInfo)

private:
    const RedeemInfo& Entry(int index) const;
};

} // namespace Game::Configs
