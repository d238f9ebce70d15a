/*
 * Chooses what each opened chest holds. GetPrize compares the coming opening with the one the
 * settings name for the visit, then builds either the best prize or the next regular gem draw;
 * both gem paths end in GemsPrize. The model is only read here, so the caller has to advance the
 * visit, the opening count and the claimed flag.
 */
#include "game/services/chest_room_service.h"

#include "engine/math/numbers.h"

namespace Game::Features::ChestRoom::Services {

using Constants::RewardType;
using DataTypes::ChestRoomPrizeData;

ChestRoomService::ChestRoomService(ChestRoomModel& model, const ChestRoomSettings& settings,
                                   const IChestRoomSkinProvider& skinProvider,
                                   const IChestRoomMultiplierProvider& multiplierProvider)
    : _model(model), _settings(settings), _skinProvider(skinProvider), _multiplierProvider(multiplierProvider)
{
    ResetRandomizers();
}

void ChestRoomService::ResetRandomizers()
{
    // Needed whenever Iteration changes, or draws go on from the old seed. Called in the middle of
    // a visit, it makes the regular prizes start over from the first.
    _prizeValueRandomizer = Engine::SeededRandom(_model.Iteration);
    _prizeTypeRandomizer = Engine::SeededRandom(_model.Iteration);
}

ChestRoomPrizeData ChestRoomService::GetPrize()
{
    // The opening about to happen is one past those counted: with ChestsOpened at 2 the third is
    // tested. The count must therefore be raised after this call, not before.
    if (!_model.IsBestPrizeClaimed && _settings.IsBestPrize(_model.Iteration, _model.ChestsOpened + 1))
        return GetBestPrize();
    return GetRegularPrize();
}

ChestRoomPrizeData ChestRoomService::GetBestPrize() const
{
    // A local generator makes repeated calls agree and leaves the sequence of regular prizes where
    // it was.
    Engine::SeededRandom random(_model.Iteration);
    const int raw = _settings.GemsBestPrizeRange().GetRandomIntValue(random);
    if (_skinProvider.HasAvailableSkins())
        return {.Type = RewardType::Skin,
                .Sprite = _skinProvider.GetSkinSprite(_model.Iteration),
                .Value = 0,
                .IsBestPrize = true,
                .ValueString = {}};
    ChestRoomPrizeData prize = GemsPrize(raw, true);
    // GemsPrize leaves the picture empty, so the best gem prize gets its own here.
    prize.Sprite = _settings.GemsBestPrizeSprite();
    return prize;
}

ChestRoomPrizeData ChestRoomService::GetRegularPrize()
{
    return GemsPrize(_settings.GemsRegularPrizeRange().GetRandomIntValue(_prizeValueRandomizer), false);
}

ChestRoomPrizeData ChestRoomService::GemsPrize(int rawValue, bool isBest) const
{
    // Rounding happens twice: 10 times a multiplier of 1.26 is 12.6, which becomes 13, and the
    // settings' rule then rounds that 13. The text is made from the final value, so both agree.
    const int multiplied =
        Engine::RoundToInt(static_cast<float>(rawValue) * _multiplierProvider.GetMultiplier());
    const int value = _settings.GemsRoundingRule.Round(multiplied);
    return {.Type = RewardType::Gems,
            .Sprite = {},
            .Value = value,
            .IsBestPrize = isBest,
            .ValueString = _settings.GemsFormatter.Format(value)};
}

bool ChestRoomService::IsSkinClaimed() const
{
    // The kind of the best prize is not stored; it is inferred from the same test by which
    // GetBestPrize chose it, as it stands at the time of the call.
    return _model.IsBestPrizeClaimed && _skinProvider.HasAvailableSkins();
}

int ChestRoomService::GetSkinIndex() const
{
    return _skinProvider.GetSkinIndex(_model.Iteration);
}

} // namespace Game::Features::ChestRoom::Services
