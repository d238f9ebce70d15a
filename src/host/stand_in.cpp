/*
 * Reads the answers before installing anything, so a file that fails leaves no host behind; the
 * engine and the cards then share one host.
 */
#include "host/stand_in.h"

#include "engine/scene/entity.h"
#include "host/advert_cards.h"

namespace Host {

void InstallStandIn(const std::string& path)
{
    std::shared_ptr<StandInHost> host = StandInHost::FromFile(path);
    Engine::Host::Install(host);
    Engine::Entity& cards = Engine::Entity::Create("AdvertCards");
    cards.Add<AdvertCards>(host);
    cards.MakePersistent();
}

} // namespace Host
