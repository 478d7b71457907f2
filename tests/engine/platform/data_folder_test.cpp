// Where the game keeps its records on Linux.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/data_folder.h"

namespace {

// A null dataHome stands for an unset variable, which is a different case from one set to an empty
// string.
struct FolderCase {
    const char* dataHome;
    const char* home;
    std::string expected;
};

TEST(DataFolderTest, FollowsTheDataHome) {
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // The values are copied because later setenv and unsetenv calls may invalidate what getenv
    // returned. After this the old pointers serve only to tell set from unset.
    const std::string oldData = savedData ? savedData : "", oldHome = savedHome ? savedHome : "";
    const FolderCase cases[] = {
        {"/data", "/home/p", "/data/shiftwork/"},
        {nullptr, "/home/p", "/home/p/.local/share/shiftwork/"},
        {"", "/home/p", "/home/p/.local/share/shiftwork/"},
        {"relative/data", "/home/p", "/home/p/.local/share/shiftwork/"},
    };
    for (const FolderCase& c : cases) {
        c.dataHome ? ::setenv("XDG_DATA_HOME", c.dataHome, 1) : ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(PlatformDataFolder(), c.expected) << (c.dataHome ? c.dataHome : "unset");
    }
    // A variable that was unset is unset again and not left empty, so later tests in the process
    // see the environment as it was.
    savedData ? ::setenv("XDG_DATA_HOME", oldData.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    savedHome ? ::setenv("HOME", oldHome.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
