#include "engine/core/files.h"
#include "engine/storage/child_process.h"
#include "support/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

using namespace Engine;
using namespace Testing;

// A folder held by one process is refused to another until the holder ends, even when it is killed.
TEST(HoldFolder, OneProcessAtATimeUntilTheHolderEndsHoweverItEnds)
{
    const TemporaryFolder folder;
    const std::string data = folder / "data";
    for (const int ending : {0, SIGKILL}) {
        ChildProcess holder([&](const ChildProcess::Channel& channel) {
            channel.Tell(Files::HoldFolder(data, "run.lock") ? "held" : "refused");
            // A second claim by the same process, as a restarted scene would make, is no conflict.
            channel.Tell(Files::HoldFolder(data, "run.lock") ? "held" : "refused");
            channel.Tell("waiting");
            pause();
            return 0;
        });
        EXPECT_EQ(holder.Hear(), "held");
        EXPECT_EQ(holder.Hear(), "held");
        ASSERT_EQ(holder.Hear(), "waiting");
        ChildProcess second(
            [&](const ChildProcess::Channel&) { return Files::HoldFolder(data, "run.lock") ? 0 : 1; });
        EXPECT_EQ(second.Wait(), 1) << "a second process took a held folder";
        holder.Send(ending == 0 ? SIGTERM : SIGKILL);
        holder.Wait();
        ChildProcess after(
            [&](const ChildProcess::Channel&) { return Files::HoldFolder(data, "run.lock") ? 0 : 1; });
        EXPECT_EQ(after.Wait(), 0) << "the folder stayed held after its holder ended";
    }
}

// Where no lock can be made, nothing can be saved either: the run goes on.
TEST(HoldFolder, AFolderThatCannotBeWrittenIsNoConflict)
{
    const TemporaryFolder folder;
    ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);
    ChildProcess player([&](const ChildProcess::Channel&) {
        // The superuser may write anywhere; the player may not.
        constexpr uid_t Nobody = 65534;
        if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
            return 98;
        return Files::HoldFolder(folder.Path(), "run.lock") ? 0 : 1;
    });
    EXPECT_EQ(player.Wait(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "run.lock"));
    chmod(folder.Path().c_str(), 0700);
}
