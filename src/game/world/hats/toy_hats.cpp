/*
 * Turns a hat's name into an object template, and folders into resource sources that serve such
 * templates. ToyHat, WornHat and DetailedHat differ only in the detail, scale and position they
 * pass to Make, which finds the maker function by name. Register adds a source that strips the
 * folder from a requested path and hands the rest to one of those three. No mesh is built at
 * registration or on loading; the maker runs when a template is instantiated.
 */
#include "game/world/hats/toy_hats.h"

#include "engine/core/per_run.h"
#include "engine/storage/resources.h"
#include "game/world/hats/hat_makers.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace Game::Views::Gameplay {

using namespace Engine;

namespace {

using Maker = void (*)(HatMaker&);

/// The round head of the hero is 0.25 across the middle where a hat's is 0.2; the brim rests this far
/// below the head's top, where the head is as wide as the hat's opening.
constexpr float WornScale = 1.25f;
constexpr float WornBrimDepth = 0.16f;

// Its keys must be spelled as in HatNames() and ToyHatNames(), since a listed name without an
// entry here gives an empty template.
const std::map<std::string, Maker>& Makers()
{
    static const std::map<std::string, Maker> makers{
        {"Cap", Hats::Cap},
        {"Beanie", Hats::Beanie},
        {"TopHat", Hats::TopHat},
        {"PartyHat", Hats::PartyHat},
        {"ChefHat", Hats::ChefHat},
        {"CowboyHat", Hats::CowboyHat},
        {"BowlerHat", Hats::BowlerHat},
        {"Sombrero", Hats::Sombrero},
        {"PropellerCap", Hats::PropellerCap},
        {"PirateHat", Hats::PirateHat},
        {"WizardHat", Hats::WizardHat},
        {"BunnyEars", Hats::BunnyEars},
        {"VikingHelmet", Hats::VikingHelmet},
        {"KnightHelmet", Hats::KnightHelmet},
        {"RoyalCrown", Hats::RoyalCrown},
        {"AstronautHelmet", Hats::AstronautHelmet},
        {"UnicornHorn", Hats::UnicornHorn},
        {"GoldenHalo", Hats::GoldenHalo},
    };
    return makers;
}

ObjectTemplate<Entity> Make(const std::string& name, HatDetail detail, float scale, Vec3 at)
{
    const auto found = Makers().find(name);
    if (found == Makers().end())
        return {};
    // The lambda holds copies of everything it needs, so the template can outlive this call. Each
    // instantiation runs the maker again on the new entity.
    return {name, [make = found->second, detail, scale, at](Entity& hat) -> Entity& {
                // Place and size go on the hat's root, so makers can work in plain hat units
                // whatever the make.
                hat.SetLocalPosition(at);
                hat.SetLocalScale(Vec3(scale));
                HatMaker maker(hat, detail);
                make(maker);
                return hat;
            }};
}

struct RegisteredFolders {
    std::set<std::string> folders;
};

void Register(const std::string& folder, ObjectTemplate<Entity> (*make)(const std::string&))
{
    // Only the folder is the key, not the make: if two makes are given the same folder, the first
    // one keeps it for the run.
    if (!PerRun<RegisteredFolders>().folders.insert(folder).second)
        return;
    const std::string prefix = folder + "/";
    Resources::AddSource<ObjectTemplate<Entity>>(
        [prefix, make](const std::string& path) -> std::shared_ptr<ObjectTemplate<Entity>> {
            // Tests that the path starts with the prefix. The slash at its end keeps
            // "Hats/LowPoly2/Cap" out of "Hats/LowPoly"; "Hats/LowPoly/TopHat" leaves "TopHat".
            if (path.rfind(prefix, 0) != 0)
                return nullptr;
            ObjectTemplate<Entity> hat = make(path.substr(prefix.size()));
            // An unknown name gives null, as a foreign path does.
            return hat ? std::make_shared<ObjectTemplate<Entity>>(std::move(hat)) : nullptr;
        });
}

} // namespace

const std::vector<std::string>& HatNames()
{
    static const std::vector<std::string> names{
        "Cap",          "Beanie",       "TopHat",       "PartyHat",        "ChefHat",     "CowboyHat",
        "BowlerHat",    "Sombrero",     "PropellerCap", "PirateHat",       "WizardHat",   "BunnyEars",
        "VikingHelmet", "KnightHelmet", "RoyalCrown",   "AstronautHelmet", "UnicornHorn", "GoldenHalo"};
    return names;
}

const std::vector<std::string>& ToyHatNames()
{
    static const std::vector<std::string> names{"TopHat",  "PartyHat",  "VikingHelmet",
                                                "ChefHat", "CowboyHat", "Beanie"};
    return names;
}

ObjectTemplate<Entity> ToyHat(const std::string& name)
{
    return Make(name, ToyDetail, 1, {});
}

ObjectTemplate<Entity> WornHat(const std::string& name)
{
    // The drop is in the anchor's units and is not multiplied by WornScale.
    return Make(name, WornDetail, WornScale, {0, -WornBrimDepth, 0});
}

ObjectTemplate<Entity> DetailedHat(const std::string& name)
{
    return Make(name, FineDetail, 1, {});
}

void RegisterToyHats(const std::string& folder)
{
    Register(folder, ToyHat);
}

void RegisterHats(const std::string& wornFolder, const std::string& detailedFolder)
{
    Register(wornFolder, WornHat);
    Register(detailedFolder, DetailedHat);
}

} // namespace Game::Views::Gameplay
