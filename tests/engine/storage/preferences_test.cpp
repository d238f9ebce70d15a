/*
 * Exercises the preference store where a game could lose progress: a kill, a signal, a folder it
 * may not write to, a full disk and a damaged file. Whatever must die, give up its privileges or
 * live under a file size limit does so in a child process, which reports to the test in text
 * messages. The test then starts an Application on the same folder and compares what the store
 * holds, written as one line. The store is reached through static calls, so the lifetime of an
 * Application marks one run of the game.
 */
#include "engine/app/application.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/storage/child_process.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

#include <fmt/ranges.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

using namespace Engine;
using namespace Testing;

namespace {

// User and group id that a child started by root drops to, so that file modes apply to it.
constexpr uid_t Nobody = 65534;

// Gives each test a folder of its own and collects every log message whose level is not Info, so
// that comparing the list with an empty one demands a silent run.
class PreferencesStore : public testing::Test {
protected:
    std::string DatabasePath() const { return folder / "preferences.db"; }

    Application Start() const { return Application({.dataFolder = folder.Path()}); }

    /// Leaves a save of level 4 by Ann, as a run does that quits.
    void SaveEarlier() const
    {
        // No Flush is called here: the values reach the file when this run is destroyed at the end
        // of the function.
        const Application run = Start();
        // Clears what an earlier round stored, such as Big, which would otherwise turn up in later
        // comparisons.
        Preferences::DeleteAll();
        Preferences::SetInt("Level", 4);
        Preferences::SetString("Name", "Ann");
    }

    /// What the running store holds under the keys, in one line.
    static std::string Described()
    {
        std::string line;
        for (const char* key : {"Level", "Name", "Big"}) {
            const std::string text = Preferences::GetString(key, "-");
            // A key that exists but reads as the fallback "-" is taken for a number, so 4 prints
            // as Level=4, while a missing key stays "-". Texts over 10 letters shrink to their
            // length.
            line +=
                fmt::format("{}{}={}", line.empty() ? "" : " ", key,
                            Preferences::HasKey(key) && text == "-" ? std::to_string(Preferences::GetInt(key))
                            : text.size() > 10                      ? fmt::format("{} letters", text.size())
                                                                    : text);
        }
        return line;
    }

    std::string DescribedByANewRun() const
    {
        // The new run loads the store from disk, so the line shows what survived, not what an
        // earlier run held in memory. It must stay alive while Described reads.
        const Application run = Start();
        return Described();
    }

    /// Everything that the child told, until it ended.
    static Texts HearAll(ChildProcess& child)
    {
        Texts lines;
        // Hear gives no value once the child has ended, which ends the loop.
        while (const auto line = child.Hear())
            lines.push_back(*line);
        return lines;
    }

    TemporaryFolder folder;
    // Declared before the listener that fills it, so it is destroyed after the listener and never
    // written to when gone.
    Texts warnings;

private:
    // In a child process this fills the child's own copy of the list, so a child has to tell its
    // warnings to the test.
    Log::Listener _listener{[this](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info)
            warnings.emplace_back(message);
    }};
};

TEST_F(PreferencesStore, KeepsWhatWasFlushedWhenTheProcessIsKilled)
{
    ChildProcess child([&](const ChildProcess::Channel& parent) {
        const Application run = Start();
        Preferences::SetInt("Level", 7);
        Preferences::SetString("Name", "Bo");
        Preferences::Flush();
        // Set after the flush, so it exists in memory only when the kill arrives, and a new run
        // must show it as missing.
        Preferences::SetString("Big", "written after the flush");
        parent.Tell("flushed");
        // Keeps the run alive until the signal, since leaving this function would end the run and
        // flush Big as well.
        for (;;)
            pause();
        return 0;
    });
    ASSERT_EQ(child.Hear(), "flushed");
    child.Send(SIGKILL);
    // Death by a signal is reported as 128 plus its number, so 137 for SIGKILL. A normal return
    // would give 0.
    ASSERT_EQ(child.Wait(), 128 + SIGKILL);

    // A journal still lying beside the database shows that the run had no orderly end, so the next
    // line tests that flushed values are recovered.
    EXPECT_TRUE(Files::Exists(DatabasePath() + "-wal")) << "the kill left the journal unfolded";
    EXPECT_EQ(DescribedByANewRun(), "Level=7 Name=Bo Big=-");
    EXPECT_EQ(warnings, Texts());
}

TEST_F(PreferencesStore, KeepsEveryFinishedFlushWhenKilledInTheMiddleOfOne)
{
    ChildProcess child([&](const ChildProcess::Channel& parent) {
        const Application run = Start();
        for (int level = 1;; ++level) {
            Preferences::SetInt("Level", level);
            // Length and letter follow from the level, so a mix of two flushes would show. Level 8
            // gives 20000 + 1 * 5000 = 25000 times the letter 'i'.
            Preferences::SetString("Big", std::string(20000 + level % 7 * 5000, 'a' + level % 26));
            Preferences::Flush();
            // Told only after Flush has returned, so each number heard stands for a finished
            // flush.
            parent.Tell(std::to_string(level));
        }
        return 0;
    });
    int flushed = 0;
    // Waits for 60 finished flushes. If the child ends early, Hear has no value and the fallback
    // of 1000000 ends the loop.
    while (flushed < 60)
        flushed = std::stoi(child.Hear().value_or("1000000"));
    child.Send(SIGKILL);
    ASSERT_EQ(child.Wait(), 128 + SIGKILL);

    const Application run = Start();
    // The child goes on flushing until the signal strikes, so the stored level may be later than
    // the last one heard, but not earlier.
    EXPECT_GE(Preferences::GetInt("Level"), flushed);
    const int level = Preferences::GetInt("Level");
    EXPECT_EQ(Preferences::GetString("Big"), std::string(20000 + level % 7 * 5000, 'a' + level % 26));
    EXPECT_EQ(warnings, Texts());
}

TEST_F(PreferencesStore, FlushesWhenTheRunEndsOnRequestOrOnASignal)
{
    // 0 stands for no signal: the child then quits by itself at frame 3. Adding the signal to 8
    // gives the rounds the levels 8, 23 and 10, so a value left by the round before can't pass.
    for (const int signal : {0, SIGTERM, SIGINT}) {
        ChildProcess child([&](const ChildProcess::Channel& parent) {
            // Comes before "set" is told, so that the test can't send its signal while the default
            // action would still kill the child.
            Application::QuitOnSignals();
            Application run = Start();
            Preferences::SetInt("Level", 8 + signal);
            parent.Tell("set");
            for (int frame = 0; !run.ShouldQuit(); ++frame) {
                run.Frame(1.0f / 60);
                if (signal == 0 && frame == 3)
                    Device::Get().Quit();
                usleep(1000);
            }
            return 0;
        });
        ASSERT_EQ(child.Hear(), "set");
        if (signal != 0)
            child.Send(signal);
        // An exit code of 0, not 128 plus the signal, shows that the child left its loop and
        // destroyed its run in the usual way.
        EXPECT_EQ(child.Wait(), 0) << "signal " << signal;
        EXPECT_EQ(DescribedByANewRun(), fmt::format("Level={} Name=- Big=-", 8 + signal))
            << "signal " << signal;
    }
    EXPECT_EQ(warnings, Texts());
}

TEST_F(PreferencesStore, PlaysOnInMemoryInAReadOnlyFolderAndKeepsTheEarlierSave)
{
    struct Case {
        mode_t folderMode;
        mode_t fileMode;
    };
    // Modes 0555 and 0444 take writing away: first from both, then from the folder alone, then
    // from the file alone.
    for (const auto [folderMode, fileMode] : {Case{0555, 0444}, {0555, 0666}, {0777, 0444}}) {
        const auto where = fmt::format("folder {:o}, file {:o}", folderMode, fileMode);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        SaveEarlier();
        // Kept to compare byte for byte later, so even a rewrite that preserves the values would
        // be noticed.
        const std::string earlier = Files::Read(DatabasePath());
        ASSERT_EQ(chmod(DatabasePath().c_str(), fileMode), 0);
        ASSERT_EQ(chmod(folder.Path().c_str(), folderMode), 0);

        ChildProcess child([&](const ChildProcess::Channel& parent) {
            // The superuser may write anywhere; the player may not.
            if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
                return 98;
            // The child starts with a copy of what the test has collected so far, which must not
            // be told as its own.
            warnings.clear();
            Application run = Start();
            parent.Tell(Described());
            Preferences::SetInt("Level", 5);
            Preferences::Flush();
            Preferences::SetString("Name", "Cy");
            run.SetPaused(true);
            parent.Tell(Described());
            for (const std::string& warning : warnings)
                parent.Tell(warning);
            return 0;
        });
        const Texts told = HearAll(child);
        EXPECT_EQ(child.Wait(), 0) << where;
        // Gives writing back before an assertion can leave the test, so that the files in the
        // folder can be removed again.
        ASSERT_EQ(chmod(folder.Path().c_str(), 0700), 0);
        // Two descriptions and exactly one warning, although the child both flushes and pauses.
        ASSERT_EQ(told.size(), 3u) << where << ": " << fmt::format("{}", fmt::join(told, " | "));
        EXPECT_EQ(told[0], "Level=4 Name=Ann Big=-") << where;
        EXPECT_EQ(told[1], "Level=5 Name=Cy Big=-") << where;
        EXPECT_TRUE(told[2].starts_with("Progress can't be saved to " + DatabasePath()))
            << where << ": " << told[2];

        EXPECT_EQ(Files::Read(DatabasePath()), earlier) << where;
        EXPECT_FALSE(Files::Exists(DatabasePath() + ".damaged-1")) << where << ": nothing is set aside";
        ASSERT_EQ(chmod(DatabasePath().c_str(), 0644), 0);
        EXPECT_EQ(DescribedByANewRun(), "Level=4 Name=Ann Big=-") << where;
    }
    EXPECT_EQ(warnings, Texts());
}

TEST_F(PreferencesStore, WarnsOnceOnAFullDiskAndTriesAgainWithTheNextFlush)
{
    struct Case {
        /// Bytes that a file may grow to; too few even for the journal's index, or enough for it only.
        rlim_t room;
        // Whether the limit is lifted before the run ends, so that its last flush can succeed.
        bool freeSpaceLater;
    };
    SaveEarlier();
    for (const auto [room, freeSpaceLater] :
         {Case{64 * 1024, false}, {64 * 1024, true}, {16 * 1024, false}}) {
        const auto where = fmt::format("{} bytes{}", room, freeSpaceLater ? ", then more" : "");
        // The file size limit refuses writes past it as a full disk does, with no privileges and no mount.
        ChildProcess child([&](const ChildProcess::Channel& parent) {
            // Writing past the limit raises SIGXFSZ, which ends a process by default. Ignored, it
            // lets the write fail with an error instead.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            const rlim_t unlimited = limit.rlim_cur;
            // Only the soft limit is lowered, so an unprivileged process may raise it again later.
            limit.rlim_cur = room;
            setrlimit(RLIMIT_FSIZE, &limit);
            warnings.clear();
            {
                // This run ends with the inner scope, before the warnings are told, so those of
                // its last flush count too.
                const Application run = Start();
                Preferences::SetInt("Level", 5);
                // 256 KiB fits under neither 64 nor 16 KiB, so both flushes below fail while the
                // value stays readable in memory.
                Preferences::SetString("Big", std::string(256 * 1024, 'x'));
                Preferences::Flush();
                Preferences::Flush();
                parent.Tell(Described());
                if (freeSpaceLater) {
                    limit.rlim_cur = unlimited;
                    setrlimit(RLIMIT_FSIZE, &limit);
                }
            }
            for (const std::string& warning : warnings)
                parent.Tell(warning);
            return 0;
        });
        const Texts told = HearAll(child);
        EXPECT_EQ(child.Wait(), 0) << where;
        ASSERT_EQ(told.size(), 2u) << where << ": " << fmt::format("{}", fmt::join(told, " | "));
        EXPECT_EQ(told[0], "Level=5 Name=Ann Big=262144 letters") << where;
        EXPECT_TRUE(told[1].starts_with("Progress can't be saved to " + DatabasePath()))
            << where << ": " << told[1];
        EXPECT_EQ(DescribedByANewRun(),
                  freeSpaceLater ? "Level=5 Name=Ann Big=262144 letters" : "Level=4 Name=Ann Big=-")
            << where;
        // Only this round replaced the save on disk. The next one expects Level=4 again.
        if (freeSpaceLater)
            SaveEarlier();
    }
    EXPECT_EQ(warnings, Texts());
}

TEST_F(PreferencesStore, SetsADamagedDatabaseAsideAndStartsAgain)
{
    const auto goodSave = [&] {
        SaveEarlier();
        return Files::Read(DatabasePath());
    };
    struct Case {
        const char* damage;
        std::function<std::string()> make;
    };
    // The loop calls make after emptying the folder, because goodSave starts a run there and the
    // damage is done to the bytes it returns.
    const Case cases[] = {
        {"not a database", [] { return std::string(5000, '?'); }},
        {"a trashed table page",
         [&] {
             std::string bytes = goodSave();
             // Overwrites bytes 4104 to 4403 and leaves the start of the file intact, so the
             // damage can't be seen from the header.
             std::fill_n(bytes.begin() + 4096 + 8, 300, '\xA5');
             return bytes;
         }},
        {"cut short", [&] { return goodSave().substr(0, 5000); }},
        {"a trashed header", [&] { return goodSave().replace(20, 20, std::string(20, '\xFF')); }},
    };
    for (const auto& [damage, make] : cases) {
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        const std::string damaged = make();
        // goodSave leaves a healthy database here, which makes way for the damaged bytes.
        std::filesystem::remove(DatabasePath());
        Files::Write(DatabasePath(), damaged);

        {
            const Application run = Start();
            EXPECT_EQ(Described(), "Level=- Name=- Big=-") << damage;
            Preferences::SetInt("Level", 1);
        }
        const std::string aside = DatabasePath() + ".damaged-1";
        EXPECT_EQ(warnings, Texts{fmt::format("{} is damaged. It is kept as {}, and a new save is started.",
                                              DatabasePath(), aside)})
            << damage;
        // Emptied so that the last check of the round covers only the second start, which must
        // find the new save healthy.
        warnings.clear();
        // A missing copy compares as empty text and fails under the name of its case, without
        // reading a file that isn't there.
        EXPECT_EQ(Files::Exists(aside) ? Files::Read(aside) : "", damaged) << damage;
        EXPECT_EQ(DescribedByANewRun(), "Level=1 Name=- Big=-") << damage;
        EXPECT_EQ(warnings, Texts()) << damage;
    }

    // A second damaged save keeps the first one's copy too.
    const std::string first = Files::Read(DatabasePath() + ".damaged-1");
    Files::Write(DatabasePath(), "junk");
    EXPECT_EQ(DescribedByANewRun(), "Level=- Name=- Big=-");
    EXPECT_EQ(Files::Read(DatabasePath() + ".damaged-1"), first);
    EXPECT_EQ(Files::Read(DatabasePath() + ".damaged-2"), "junk");
    EXPECT_EQ(warnings.size(), 1u);
}

} // namespace
