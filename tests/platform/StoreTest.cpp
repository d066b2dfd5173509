/*
 * Checks a key-value store kept in an SQLite file, and a store for secrets, against what can
 * befall a file: edits by hand, a kill in mid-write, damage, a full disk, a blocked folder, a
 * second copy and several threads. The fixture gives each test a new folder, a path in it and a
 * captured log. Results are checked from outside, by opening the file again or by running SQL over
 * a separate connection. A store has to be closed before another one opens the same file, since a
 * second is refused.
 */
#include "core/Files.h"
#include "platform/KeyValueStore.h"
#include "platform/SecretStore.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace mahjong {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// Makes every write beyond the start of a file fail, as on a full disk.
class FullDisk {
public:
    FullDisk()
    {
        // Writing past the size limit raises this signal, which by default ends the process. Once
        // it is ignored, the write fails with an error instead, which is what the store has to
        // cope with.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Usual);
        // Just the soft limit drops to zero. The hard limit stays as it was, because a process
        // without privileges couldn't raise it again afterwards.
        const rlimit none{0, m_Usual.rlim_max};
        // The limit holds for the whole process, so other files can't grow either while this
        // object lives.
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_Usual); }

private:
    rlimit m_Usual{};
};

class StoreTest : public testing::Test {
protected:
    /// Runs statements as another program would, and gives the first column of the last row.
    std::string Sql(const char* statements)
    {
        sqlite3* database = nullptr;
        sqlite3_open(m_File.c_str(), &database);
        std::string last;
        // Called once for each row and overwrites the text, so the last row wins. A null becomes
        // "", and a result other than 0 would stop the statement.
        const auto keep = [](void* text, int, char** row, char**) {
            *static_cast<std::string*>(text) = row[0] ? row[0] : "";
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(database, statements, keep, &last, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        sqlite3_close(database);
        return last;
    }

    // Has to stay above the path, which is built from it: members are initialised in the order
    // they are declared.
    TempFolder m_Folder;
    fs::path m_File = m_Folder / "prefs.db";
    CapturedLog m_Log;
};

TEST_F(StoreTest, KeepsValuesAndDeletionsAcrossRuns)
{
    // 23 characters of SQL, a zero byte, a byte that isn't valid UTF-8 and a character of three
    // bytes make 28. Without the length the text would end at the zero byte.
    const std::string awkward("'; DROP TABLE prefs; --\0\xff麻", 28);
    {
        KeyValueStore store(m_File);
        store.SetInt("wiped", 1);
        // Puts "wiped" in the file first, so that DeleteAll has to remove it there and not just
        // from memory.
        store.Commit();
        store.DeleteAll();
        store.SetInt("int", -7);
        store.SetFloat("float", 2.0f);
        store.SetString(awkward, awkward);
        store.SetString("empty", "");
        store.SetInt("deleted", 1);
        store.Commit();
        // No Commit follows, so closing the store has to save the deletion.
        store.Delete("deleted");
    }
    const KeyValueStore store(m_File);
    // Keys come in byte order: the quote that opens the awkward key sorts before the letters.
    EXPECT_THAT(store.Keys(), ElementsAre(awkward, "empty", "float", "int"));
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2.0f);
    EXPECT_EQ(store.GetString(awkward), awkward);
    // A stored empty text is a value and must not give way to the fallback.
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
}

/// A whole number is read from a text only when the text is one and nothing else, and a float is the nearest to any
/// number in its range.
TEST_F(StoreTest, ReadsAHandMadeFileAndConvertsAValueOnlyWhereNothingIsGuessed)
{
    // The value column has no type, so SQLite keeps each value as it was written: '8' stays a text
    // and 8.0 a real number. It also lets a key that isn't an integer be null, as in the last row.
    Sql("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES ('level', 12), ('minus', -3),"
        "('huge', 4294967297), ('whole', 8.0), ('half', 2.5), ('vast', 1e300), ('infinite', 9e999), ('text', '8'),"
        "('text minus', '-8'), ('blank', ' 8'), ('blank after', '8 '), ('plus', '+8'), ('point', '8.0'),"
        "('exponent', '1e3'), ('hex', '0x8'), ('word', 'abc'), ('empty', ''), ('long text', '4294967297'),"
        "('text infinite', 'inf'), ('null', NULL), ('blob', x'00'), (NULL, 1)");
    KeyValueStore store(m_File);
    // No row expects -1 as its value, so getting it back can only mean the fallback.
    constexpr int NoInt = -1;
    constexpr float NoFloat = -1;
    const char* const NoText = "none";
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, so it is no int, but a float comes
    // near enough. 1e300 is beyond a float and still has a text. The number 8.0 is whole and reads
    // as 8, while the text '8.0' isn't written as a whole number.
    const struct {
        const char* key;
        int asInt;
        float asFloat;
        const char* asText;
    } cases[] = {{"level", 12, 12, "12"},
                 {"minus", -3, -3, "-3"},
                 {"huge", NoInt, 4294967297.0f, "4294967297"},
                 {"whole", 8, 8, "8"},
                 {"half", NoInt, 2.5f, "2.5"},
                 {"vast", NoInt, NoFloat, "1e+300"},
                 {"infinite", NoInt, NoFloat, NoText},
                 {"text", 8, 8, "8"},
                 {"text minus", -8, -8, "-8"},
                 {"blank", NoInt, NoFloat, " 8"},
                 {"blank after", NoInt, NoFloat, "8 "},
                 {"plus", NoInt, NoFloat, "+8"},
                 {"point", NoInt, 8, "8.0"},
                 {"exponent", NoInt, 1000, "1e3"},
                 {"hex", NoInt, NoFloat, "0x8"},
                 {"word", NoInt, NoFloat, "abc"},
                 {"empty", NoInt, NoFloat, ""},
                 {"long text", NoInt, 4294967297.0f, "4294967297"},
                 {"text infinite", NoInt, NoFloat, "inf"},
                 {"null", NoInt, NoFloat, NoText},
                 {"blob", NoInt, NoFloat, NoText}};
    for (const auto& [key, asInt, asFloat, asText] : cases) {
        SCOPED_TRACE(key);
        // The second pass shows that reading changes nothing, and it gives the log a chance to
        // repeat itself, which the counts below rule out.
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(store.GetInt(key, NoInt), asInt);
            EXPECT_EQ(store.GetFloat(key, NoFloat), asFloat);
            EXPECT_EQ(store.GetString(key, NoText), asText);
        }
        // A value is never written anew on reading.
        EXPECT_EQ(store.Has(key), asText != NoText || std::string_view(key) == "infinite");
    }
    // It was read as a number above, yet in the file it is still a text: "text8", not "integer8".
    EXPECT_EQ(Sql("SELECT typeof(value) || value FROM prefs WHERE key = 'text'"), "text8");
    // Values that can't be used lead to log lines but to no notice.
    EXPECT_FALSE(store.TakeNotice());

    // However often it is read, a value that can't be used is logged once, by its key.
    EXPECT_EQ(m_Log.Count("\"word\""), 1);
    EXPECT_EQ(m_Log.Count("\"infinite\""), 1);
    EXPECT_EQ(m_Log.Count("\"blob\""), 1) << "bytes are none of the kinds, and are left as they lie";
    EXPECT_EQ(m_Log.Count("\"level\""), 0);
    EXPECT_EQ(m_Log.Count("\"null\""), 0);

    // Bytes are held, so that no default is written over them, until the key is deleted; a null is nothing.
    EXPECT_TRUE(store.Holds("blob") && store.Holds("word"));
    EXPECT_FALSE(store.Holds("null") || store.Holds("absent"));
    store.Delete("blob");
    EXPECT_FALSE(store.Holds("blob"));
    store.Commit();
    EXPECT_EQ(Sql("SELECT count(*) FROM prefs WHERE key = 'blob'"), "0");
}

TEST_F(StoreTest, OthersSeeAFrameWholeEvenWhenItSavesHalfwayThrough)
{
    KeyValueStore store(m_File);
    store.BeginFrame();
    store.SetInt("spent", 1);
    // Saving inside a frame must not show others half of it: they count 0 rows here and both after
    // the Commit, never "spent" without "used".
    store.Save();
    store.SetInt("used", 1);
    EXPECT_EQ(Sql("SELECT count(*) FROM prefs"), "0");
    store.Commit();
    EXPECT_EQ(Sql("SELECT count(*) FROM prefs"), "2");
}

TEST_F(StoreTest, IsWholeAfterAKillInMidWrite)
{
    for (int round = 1; round <= 10; ++round) {
        // Tells the parent when the writer has made its first commit. The writer then closes its
        // end, and the parent's read gives 0 for end of file.
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        // The parent has no store open at this point, as the one from the last round was destroyed
        // with that round. The writer can therefore open the file.
        const pid_t writer = fork();
        if (writer == 0) {
            KeyValueStore store(m_File);
            // Goes on from the last saved frame and never leaves the loop, so the child can't run
            // on into the rest of the tests. Each round commits at least one frame, which is why
            // the frame is at least the round's number below.
            for (int frame = store.GetInt("first") + 1;; ++frame) {
                store.SetInt("first", frame);
                // The text is long enough to spread over several database pages, so a kill can
                // land between them. Its letter follows from the frame: frame 27 gives 'b'.
                store.SetString("board", std::string(20'000, char('a' + frame % 26)));
                store.SetInt("last", frame);
                store.Commit();
                // The exchange leaves -1 behind, so later frames don't close a descriptor that may
                // by then belong to another file.
                close(std::exchange(started[1], -1));
            }
        }
        // As long as the parent held this end open too, the read below would never see the end of
        // file.
        close(started[1]);
        char nothing;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // Waits from 1.7 to 17 milliseconds, so that the kills strike at different points of a
        // write.
        std::this_thread::sleep_for(std::chrono::microseconds(1700 * round));
        kill(writer, SIGKILL);
        // The writer has to be gone before the file is opened again, or the store could still be
        // in use.
        waitpid(writer, nullptr, 0);

        KeyValueStore store(m_File);
        const int frame = store.GetInt("first");
        EXPECT_GE(frame, round);
        EXPECT_EQ(store.GetInt("last"), frame);
        EXPECT_TRUE(store.GetString("board") == std::string(20'000, char('a' + frame % 26)));
        EXPECT_FALSE(store.TakeNotice());
    }
}

TEST_F(StoreTest, SetsEachDamagedFileAsideAndStartsAfresh)
{
    // This temporary store is closed at the end of the statement, so the file is complete when it
    // is read next. Its 50,000 characters make the file longer than the cut.
    KeyValueStore(m_File).SetString("board", std::string(50'000, 'x'));
    const std::string cutShort = ReadFile(m_File)->substr(0, 20'000);
    // The order matters: the first damaged file still lies in the folder when the second is set
    // aside, hence the "-2".
    const std::pair<std::string, const char*> cases[] = {{"not a database", "prefs.db.damaged"},
                                                         {cutShort, "prefs.db.damaged-2"}};
    for (const auto& [content, keptAs] : cases) {
        ASSERT_FALSE(ReplaceFile(m_File, content));
        {
            KeyValueStore store(m_File);
            EXPECT_TRUE(store.Keys().empty());
            EXPECT_EQ(store.TakeNotice(), StoreNotice::StartedAfresh);
            store.SetInt("level", 2);
        }
        EXPECT_TRUE(ReadFile(m_Folder / keptAs) == content);
        EXPECT_TRUE(m_Log.Contains(keptAs));
        EXPECT_EQ(KeyValueStore(m_File).GetInt("level"), 2);
    }
}

TEST_F(StoreTest, PlaysOnFromMemoryOnAFullDiskSaysSoOnceAndCatchesUp)
{
    KeyValueStore(m_File).SetInt("old", 1);
    // Held in an optional so that the disk can be freed in mid-test.
    std::optional<FullDisk> full(std::in_place);
    KeyValueStore store(m_File);
    bool anySucceeded = false;
    for (int frame = 1; frame <= 200; ++frame) {
        store.SetInt("frame", frame);
        // Commit runs in every frame; written with || it would be skipped after a first success.
        anySucceeded |= store.Commit();
    }
    full.reset();

    EXPECT_FALSE(anySucceeded);
    EXPECT_EQ(store.GetInt("old"), 1);
    EXPECT_EQ(store.TakeNotice(), StoreNotice::CannotSave);
    EXPECT_FALSE(store.TakeNotice());
    EXPECT_EQ(m_Log.Count("Can't save"), 1);
    // Nothing new is set, so these frames have to save what was left over. Catching up may take
    // more than one.
    for (int frame = 0; frame < 100; ++frame)
        store.Commit();
    // The 1 under "old" and the 200 of the last frame make 201.
    EXPECT_EQ(Sql("SELECT sum(value) FROM prefs"), "201");
}

TEST_F(StoreTest, SavesOnceItsFolderCanBeMade)
{
    // A plain file with the folder's name keeps the folder from being made.
    ASSERT_FALSE(ReplaceFile(m_Folder / "data", "a file in the way"));
    m_File = m_Folder / "data" / "prefs.db";
    KeyValueStore store(m_File);
    store.SetInt("level", 3);
    EXPECT_FALSE(store.Save());
    fs::remove(m_Folder / "data");
    // The value isn't set again: it has to survive the failed save in memory.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Sql("SELECT value FROM prefs"), "3");
}

TEST_F(StoreTest, RefusesASecondCopy)
{
    std::optional<KeyValueStore> first(m_File);
    // The braces matter: with parentheses the statement would declare a variable called m_File and
    // open nothing.
    EXPECT_THROW(KeyValueStore{m_File}, StoreInUse);
    first.reset();
    EXPECT_NO_THROW(KeyValueStore{m_File});
}

TEST_F(StoreTest, TakesWritesFromSeveralThreads)
{
    {
        KeyValueStore store(m_File);
        // Declared after the store, so the threads are joined before it is closed. Each one has a
        // key of its own, so no count is lost between reading and writing: 3 * 100 = 300.
        std::vector<std::jthread> threads;
        for (const char* key : {"a", "b", "c"}) {
            threads.emplace_back([&store, key] {
                for (int count = 0; count < 100; ++count) {
                    store.SetInt(key, store.GetInt(key) + 1);
                    store.Commit();
                }
            });
        }
    }
    EXPECT_EQ(Sql("SELECT sum(value) FROM prefs"), "300");
}

TEST_F(StoreTest, SecretsAreReadableByTheirOwnerOnly)
{
    // Makes the file; the next store opens it and writes again, so the permissions have to hold in
    // both cases.
    SecretStore(m_File).Set("token", "secret");
    SecretStore secrets(m_File);
    EXPECT_EQ(secrets.Get("token"), "secret");
    secrets.Set("token", "newer");
    // Looks at the whole folder, so files that the database puts beside its own are checked too.
    for (const auto& file : fs::directory_iterator(m_Folder.Path()))
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
}

} // namespace
} // namespace mahjong
