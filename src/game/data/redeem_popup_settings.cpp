/*
 * Looks up redeem codes and special characters in the settings record. EqualCode rests on
 * GetCodeIndex, and the getters for material, pendant, name and icon share one bounds-checked
 * lookup, Entry. Nothing here changes the record, so a returned reference holds as long as the
 * record lives and its lists are left alone.
 */
#include "game/data/redeem_popup_settings.h"

#include "engine/core/random.h"

#include <algorithm>
#include <cstdlib>

namespace Game::Configs {

const RedeemInfo& RedeemPopupSettings::Entry(int index) const
{
    // Only the low side is clamped: −3 reads entry 0, while an index past the end throws
    // std::out_of_range, as does any index into an empty list.
    return RedeemInfos.at(static_cast<size_t>(std::max(index, 0)));
}

std::vector<int> RedeemPopupSettings::GetRedeemCodes(int index) const
{
    // Digit by digit from the lowest, in 64 bits so that the lowest int has a magnitude too.
    int64_t code = std::llabs(int64_t{RedeemInfos.at(static_cast<size_t>(index)).RedeemCode});
    std::vector<int> digits;
    // The body runs once even for code 0, which gives {0}. For 407 it puts 7, then 0, then 4 at
    // the front: {4, 0, 7}.
    do {
        digits.insert(digits.begin(), static_cast<int>(code % 10));
        code /= 10;
    } while (code > 0);
    return digits;
}

bool RedeemPopupSettings::EqualCode(int code) const
{
    return GetCodeIndex(code) >= 0;
}

int RedeemPopupSettings::GetCodeIndex(int code) const
{
    const auto found = std::ranges::find(RedeemInfos, code, &RedeemInfo::RedeemCode);
    return found == RedeemInfos.end() ? -1 : static_cast<int>(found - RedeemInfos.begin());
}

const Engine::Asset<Engine::Material>& RedeemPopupSettings::GetMaterial(int index) const
{
    return Entry(index).Mat;
}

const std::vector<int>& RedeemPopupSettings::GetPendant(int index) const
{
    return Entry(index).PendantIndex;
}

const std::string& RedeemPopupSettings::GetName(int index) const
{
    return Entry(index).Name;
}

Engine::Asset<Engine::Ui::Sprite> RedeemPopupSettings::GetIcon(int index) const
{
    // The empty asset is a temporary, so this getter returns by value where its neighbours return
    // references.
    return index < 1 ? Engine::Asset<Engine::Ui::Sprite>{} : Entry(index).Icon;
}

std::tuple<std::string, std::string, std::string> RedeemPopupSettings::GetRandomSpecialSkinInfo() const
{
    // With an empty list, at throws whatever number was drawn.
    const auto& info = SpecialSkinInfo.at(
        static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(SpecialSkinInfo.size()))));
    return {info.Name, info.Desc, info.VideoName};
}

int RedeemPopupSettings::GetSpecialSkinInfoPendantIndex(const std::string& name) const
{
    const auto found = std::ranges::find(SpecialSkinInfo, name, &Configs::SpecialSkinInfo::Name);
    return found == SpecialSkinInfo.end() ? 0 : found->PendantIndex;
}

Models::SpecialAbility RedeemPopupSettings::GetSpecialSkinInfoSpecialAbility(const std::string& name) const
{
    const auto found = std::ranges::find(SpecialSkinInfo, name, &Configs::SpecialSkinInfo::Name);
    return found == SpecialSkinInfo.end() ? Models::SpecialAbility::None : found->SpecialAbility;
}

} // namespace Game::Configs
