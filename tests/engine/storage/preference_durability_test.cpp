/*
 * Saves preferences through a file system that fails on demand and checks that what can be loaded
 * afterwards is a state that really existed. SaveTwoVersions leaves Before in preferences.json and
 * Older in its .bak copy, and ChangedStore adds a store holding After that is about to be saved.
 * Some tests fail or stop that save at each of its operations, or keep one kind of operation
 * failing, and compare Snapshot texts of newly opened stores. Others begin with damaged files,
 * which must be moved to numbered damaged names before a save takes their place.
 */
#include "engine/storage/preferences.h"

#include "engine/storage/storage_fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace {

using ::testing::AnyOf;
using ::testing::Eq;

// The whole content of a store as one line, so that states compare at a glance and a mix of two shows.
std::string Snapshot(const Preferences& store) {
    std::string snapshot;
    for (const std::string& key : store.Keys()) {
        // GetString hands back its fallback for a value that is not text, and the fallback is the
        // integer written as text: the integer 0 under a gives a=0;.
        snapshot += fmt::format("{}={};", key, store.GetString(key, std::to_string(store.GetInt(key, -1))));
    }
    return snapshot;
}

const std::string Older = "a=-1;";
const std::string Before = "a=0;b=0;name=zero;";
// ChangeBeforeToAfter adds c when name is already there, yet c stands before it: the store lists
// its keys in sorted order.
const std::string After = "a=1;c=1;name=one;";

// Leaves the folder as two saves do: Before in the file and Older as its last good copy.
void SaveTwoVersions(const TemporaryFolder& folder) {
    Preferences store(folder.Path());
    store.SetInt("a", -1);
    ASSERT_TRUE(store.Save());
    store.SetInt("a", 0);
    store.SetInt("b", 0);
    store.SetString("name", "zero");
    ASSERT_TRUE(store.Save());
}

void ChangeBeforeToAfter(Preferences& store) {
    store.SetInt("a", 1);
    store.DeleteKey("b");
    store.SetInt("c", 1);
    store.SetString("name", "one");
}

std::string SnapshotOf(const TemporaryFolder& folder) {
    // Opening a store reads what is on disk, not what the store under test has in memory. It also
    // falls back to the backup when the file is missing, and may move a damaged file aside.
    LogRecorder recoveries;
    return Snapshot(Preferences(folder.Path()));
}

/// What a launch would find if the file itself were lost: the last good copy.
std::string BackupSnapshotOf(const TemporaryFolder& folder) {
    TemporaryFolder copy;
    // Works on a copy, so the folder under test is left as it is. With no backup the result is
    // empty text, which equals none of the expected states.
    if (folder.Has("preferences.json.bak")) copy.WriteFile("preferences.json", folder.ReadFile("preferences.json.bak"));
    return SnapshotOf(copy);
}

// A folder with Before in its file and Older as the backup, and a store on it changed to After, about to save.
struct ChangedStore {
    // Members are destroyed in reverse order, so the store goes first and can still use the folder
    // and the file system for its save on closing.
    TemporaryFolder folder;
    LogRecorder log;
    FaultyFileSystem files;
    std::optional<Preferences> store;

    ChangedStore() {
        SaveTwoVersions(folder);
        store.emplace(folder.Path(), files);
        ChangeBeforeToAfter(*store);
        // Opening the store has used the file system too; from here on, operation 0 is the first
        // one of the save.
        files.ResetCount();
    }
};

int CountSaveOperations() {
    ChangedStore changed;
    EXPECT_TRUE(changed.store->Save());
    return changed.files.Count();
}

TEST(PreferenceDurabilityTest, TwoSavesKeepTheLatestAndTheOneBefore) {
    TemporaryFolder folder;
    SaveTwoVersions(folder);
    EXPECT_EQ(SnapshotOf(folder), Before);
    EXPECT_EQ(BackupSnapshotOf(folder), Older);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"preferences.json", "preferences.json.bak"}));
}

TEST(PreferenceDurabilityTest, AfterAnyFailedOperationTheFileHoldsAStateThatExistedAndTheSaveIsRetried) {
    const int operations = CountSaveOperations();
    ASSERT_GE(operations, 8);  // folder, create, write, sync, close, two renames, folder sync
    for (int failing = 0; failing < operations; ++failing) {
        SCOPED_TRACE(fmt::format("operation {} fails", failing));
        ChangedStore changed;
        const TemporaryFolder& folder = changed.folder;
        FaultyFileSystem& files = changed.files;
        Preferences& store = *changed.store;
        files.FailOperation(failing);

        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(changed.log.Has(Log::Level::Error, "injected failure of " + files.Done()[failing]))
            << changed.log.All();
        EXPECT_TRUE(store.HasUnsavedChanges());
        // After is possible although Save failed: once the new file is in place, a later operation
        // such as the folder sync can still fail.
        EXPECT_THAT(SnapshotOf(folder), AnyOf(Eq(Before), Eq(After)));
        EXPECT_THAT(BackupSnapshotOf(folder), AnyOf(Eq(Older), Eq(Before), Eq(After)));

        files.Heal();
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(SnapshotOf(folder), After);
        // If the new file was already in place, the retry can move it to the backup, which then
        // holds After as well.
        EXPECT_THAT(BackupSnapshotOf(folder), AnyOf(Eq(Before), Eq(After)));
        EXPECT_FALSE(folder.Has("preferences.json.tmp"));
    }
}

TEST(PreferenceDurabilityTest, AGameKilledAtAnyOperationRelaunchesWithAStateThatExisted) {
    const int operations = CountSaveOperations();
    std::set<std::string> recoveredStates;
    for (int killedAt = 0; killedAt < operations; ++killedAt) {
        SCOPED_TRACE(fmt::format("killed at operation {}", killedAt));
        ChangedStore killed;
        const TemporaryFolder& folder = killed.folder;
        killed.files.CrashAtOperation(killedAt);
        EXPECT_FALSE(killed.store->Save());
        killed.store.reset();  // its last save on closing fails too: the game is gone
        // The relaunch finds the torn temporary file, perhaps no main file, and must carry on from what it reads.
        LogRecorder log;
        std::string recovered;
        {
            Preferences relaunched(folder.Path());
            recovered = Snapshot(relaunched);
            // A change gives Save something to write. The key sorts after the others, so z=2;
            // comes at the end of the expected text.
            relaunched.SetInt("z", 2);
            EXPECT_TRUE(relaunched.Save());
        }
        EXPECT_THAT(recovered, AnyOf(Eq(Before), Eq(After)));
        EXPECT_EQ(SnapshotOf(folder), recovered + "z=2;");
        EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
        recoveredStates.insert(recovered);
    }
    // Killed before the new file took its place, the game comes back as before; after, as after.
    EXPECT_EQ(recoveredStates, (std::set<std::string>{Before, After}));
}

struct PersistentFailure {
    std::string operation;
    std::string reason;
};

TEST(PreferenceDurabilityTest, AWriteThatKeepsFailingIsLoggedLeavesTheFileWholeAndIsRetriedAtIntervals) {
    const PersistentFailure failures[] = {
        {"Write", "No space left on device"}, {"Create", "Read-only file system"}, {"MakeFolders", "Permission denied"},
        {"Rename", "Read-only file system"},  {"Sync", "Input/output error"},
    };
    for (const PersistentFailure& failure : failures) {
        SCOPED_TRACE(failure.operation);
        TemporaryFolder folder;
        SaveTwoVersions(folder);
        const std::string fileBefore = folder.ReadFile("preferences.json");
        LogRecorder log;
        FaultyFileSystem files;
        Preferences store(folder.Path(), files);
        files.FailAlways(failure.operation, failure.reason);

        ChangeBeforeToAfter(store);
        constexpr double Step = 1.0 / 60;
        constexpr double Seconds = 14;  // clear of any multiple of SaveDelay
        int frame = 0;
        for (; frame * Step < Seconds; ++frame) store.EndFrame(frame * Step);

        EXPECT_EQ(folder.ReadFile("preferences.json"), fileBefore);
        EXPECT_FALSE(folder.Has("preferences.json.tmp"));
        // One attempt when the change fell due and one every SaveDelay after: not one a frame.
        const int attempts = log.Count(Log::Level::Error);
        // The first attempt comes one SaveDelay after the change: if the delay were 4 seconds, 14
        // / 4 would round down to 3 attempts, near 4, 8 and 12 seconds, out of about 840 frames.
        EXPECT_EQ(attempts, static_cast<int>(Seconds / Preferences::SaveDelay)) << log.All();
        EXPECT_TRUE(log.Has(Log::Level::Error, failure.reason));
        EXPECT_TRUE(log.Has(Log::Level::Error, store.Path()));

        files.Heal();
        // The next attempt can be up to a whole SaveDelay away and is made on a frame, hence the
        // extra Step in the limit checked afterwards. The 5 seconds keep the loop finite if no
        // save succeeds.
        const double healedAt = frame * Step;
        while (store.HasUnsavedChanges() && frame * Step < healedAt + 5) store.EndFrame(++frame * Step);
        EXPECT_FALSE(store.HasUnsavedChanges());
        EXPECT_LE(frame * Step, healedAt + Preferences::SaveDelay + Step);
        EXPECT_EQ(SnapshotOf(folder), After);
    }
}

struct DamageCase {
    std::string name;
    // No value means there is no such file; empty text means a file of no bytes, which counts as
    // damaged.
    std::optional<std::string> file;
    std::optional<std::string> backup;
    std::string loaded;
    bool warns;
    std::vector<std::string> setAside;  // contents of damaged-1, damaged-2, ...
};

TEST(PreferenceDurabilityTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    const std::string good = R"({"a": 0, "name": "zero"})";
    const std::string older = R"({"a": -1})";
    // Whole and readable, but no saved state comes near its size.
    const std::string huge = R"({"a": 0, "pad": ")" + std::string(DurableFile::LargestFile, 'x') + "\"}";
    const DamageCase cases[] = {
        {"cut short", R"({"a": 0, "na)", older, "a=-1;", true, {R"({"a": 0, "na)"}},
        {"empty", "", older, "a=-1;", true, {""}},
        {"not a record", "[1, 2]", older, "a=-1;", true, {"[1, 2]"}},
        {"null", "null", older, "a=-1;", true, {"null"}},
        {"trailing bytes", good + "}", older, "a=-1;", true, {good + "}"}},
        {"not UTF-8", "{\"name\": \"\xFF\"}", older, "a=-1;", true, {"{\"name\": \"\xFF\"}"}},
        {"no backup", "{", std::nullopt, "", true, {"{"}},
        {"too large", huge, older, "a=-1;", true, {huge}},
        {"too large, as its backup is", huge, huge, "", true, {huge, huge}},
        {"both damaged", "{", "[", "", true, {"{", "["}},
        {"missing, as after a crash between the renames", std::nullopt, older, "a=-1;", true, {}},
        {"good, with a damaged backup unread", good, "[", "a=0;name=zero;", false, {}},
        {"neither", std::nullopt, std::nullopt, "", false, {}},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        if (c.file) folder.WriteFile("preferences.json", *c.file);
        if (c.backup) folder.WriteFile("preferences.json.bak", *c.backup);
        LogRecorder log;
        {
            Preferences store(folder.Path());
            EXPECT_EQ(Snapshot(store), c.loaded);
            EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
            EXPECT_EQ(log.Count(Log::Level::Warning) > 0, c.warns) << log.All();
            // Saving here shows that the files set aside survive the store writing its own file
            // anew.
            store.SetInt("new", 1);
            EXPECT_TRUE(store.Save());
        }
        for (size_t i = 0; i < c.setAside.size(); ++i) {
            EXPECT_EQ(folder.ReadFile(fmt::format("preferences.json.damaged-{}", i + 1)), c.setAside[i]);
        }
        // Nothing more than the listed files was set aside, which for a good file means not even
        // its damaged backup.
        EXPECT_FALSE(folder.Has(fmt::format("preferences.json.damaged-{}", c.setAside.size() + 1)));
        EXPECT_EQ(SnapshotOf(folder), c.loaded + "new=1;");
    }
}

TEST(PreferenceDurabilityTest, ASetAsideFileNeverReplacesAnEarlierOne) {
    TemporaryFolder folder;
    folder.WriteFile("preferences.json.damaged-1", "first");
    folder.WriteFile("preferences.json.damaged-2", "second");
    folder.WriteFile("preferences.json", "third");
    LogRecorder log;
    Preferences store(folder.Path());
    EXPECT_EQ(folder.ReadFile("preferences.json.damaged-1"), "first");
    EXPECT_EQ(folder.ReadFile("preferences.json.damaged-2"), "second");
    EXPECT_EQ(folder.ReadFile("preferences.json.damaged-3"), "third");
    EXPECT_TRUE(log.Has(Log::Level::Warning, "damaged-3"));
}

TEST(PreferenceDurabilityTest, AFileThatCannotBeReadIsSetAsideRatherThanOverwritten) {
    TemporaryFolder folder;
    SaveTwoVersions(folder);
    const std::string fileBefore = folder.ReadFile("preferences.json");
    LogRecorder log;
    FaultyFileSystem files;
    // The store's first operation on opening is reading the file; the check of Done() makes sure
    // that this is what failed.
    files.FailOperation(0);
    Preferences store(folder.Path(), files);
    ASSERT_EQ(files.Done().front(), "Read");
    // The file on disk is whole and holds Before, but as it cannot be read, the backup is used and
    // the file is kept under a damaged name.
    EXPECT_EQ(Snapshot(store), Older);
    EXPECT_EQ(folder.ReadFile("preferences.json.damaged-1"), fileBefore);
    EXPECT_TRUE(log.Has(Log::Level::Warning, "injected failure of Read"));
}

TEST(PreferenceDurabilityTest, NothingIsWrittenWhileADamagedFileCannotBeSetAside) {
    TemporaryFolder folder;
    folder.WriteFile("preferences.json", "{");
    LogRecorder log;
    FaultyFileSystem files;
    files.FailAlways("Rename", "Read-only file system");
    Preferences store(folder.Path(), files);
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    // Save stops before creating a temporary file, as replacing the damaged file would lose the
    // only copy of it.
    EXPECT_EQ(files.Calls("Create"), 0);
    EXPECT_EQ(folder.ReadFile("preferences.json"), "{");

    files.Heal();
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(folder.ReadFile("preferences.json.damaged-1"), "{");
    EXPECT_EQ(SnapshotOf(folder), "a=1;");
}

TEST(PreferenceDurabilityTest, AValueSetAsideIsKeptInADamagedFileBeforeTheStoreIsSavedOverIt) {
    TemporaryFolder folder;
    folder.WriteFile("preferences.json.damaged-1", "earlier");
    folder.WriteFile("preferences.json", R"({"a": 0, "record": "{\"cut sh", "unknown": [1]})");
    LogRecorder log;
    FaultyFileSystem files;
    files.FailAlways("Create", "No space left on device");
    Preferences store(folder.Path(), files);
    store.SetAside("record");
    // A key that is not there gives nothing to keep; the check for damaged-3 shows that no file is
    // made for it.
    store.SetAside("missing");
    EXPECT_FALSE(store.HasKey("record"));
    store.SetInt("a", 1);
    // While the damaged value cannot be kept, the file it came from is not replaced.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(folder.ReadFile("preferences.json"), R"({"a": 0, "record": "{\"cut sh", "unknown": [1]})");

    files.Heal();
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(folder.ReadFile("preferences.json.damaged-1"), "earlier");
    // A record of the one entry, in the store's own form.
    TemporaryFolder kept;
    // damaged-1 is taken, so the value went to damaged-2. Loaded as a preferences file, it shows
    // the text exactly as it was, still cut short.
    kept.WriteFile("preferences.json", folder.ReadFile("preferences.json.damaged-2"));
    EXPECT_EQ(SnapshotOf(kept), "record={\"cut sh;");
    EXPECT_FALSE(folder.Has("preferences.json.damaged-3"));
    EXPECT_FALSE(folder.Has("preferences.json.tmp"));
    Preferences reopened(folder.Path());
    // Compared by key, as unknown holds a list, which Snapshot has no form for. The test never
    // touches that entry, and the save still carries it over.
    EXPECT_EQ(reopened.Keys(), (std::vector<std::string>{"a", "unknown"}));
}

}  // namespace
