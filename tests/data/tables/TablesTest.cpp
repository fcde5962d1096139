/*
 * Tests the import of CSV sheets into tables, from a folder and over HTTP, and the look-ups on
 * finished tables. Pull writes text to a sheet in the data folder and imports one table from it,
 * while ExpectTheCommittedAssets runs the whole import and compares the results with the files in
 * the assets folder. The SpreadsheetReader provided beforehand decides where an import reads from,
 * so it must be in place first. For HTTP, SheetServer answers from a thread of its own.
 */
#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "data/import/TableImport.h"
#include "data/tables/TableSet.h"
#include "engine/core/Files.h"
#include "platform/local/CsvSpreadsheet.h"
#include "platform/local/CurlHttp.h"
#include "support/EngineTest.h"

using namespace platform;
using testing::HasSubstr;

namespace {

/// Answers "/<id>/<name>" on the loopback interface with that file of a folder.
class SheetServer {
public:
  SheetServer(const std::string& id, const std::filesystem::path& folder) {
    // The port stays zero, so the system picks a free one, and getsockname reads it back for the
    // pattern.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 4);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    // The doubled braces leave {id} and {sheet} in the text as places for the reader to fill.
    pattern = fmt::format("http://127.0.0.1:{}/{{id}}/{{sheet}}.csv", ntohs(address.sin_port));
    // Started last, when the socket already listens. The lambda copies `id` and `folder`, because
    // the caller's objects may be gone while the thread still runs.
    thread = std::thread([=, this] { Serve("GET /" + id + "/", folder); });
  }
  ~SheetServer() {
    // The shutdown makes the waiting accept fail, which ends the loop in Serve. Without it join
    // would wait forever, and closing comes last because the thread uses the descriptor until
    // then.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
  }

  std::string pattern;

private:
  void Serve(const std::string& prefix, const std::filesystem::path& folder) const {
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
      std::string request;
      // Reads up to the blank line that ends the headers, and stops early if the client closes or
      // the read fails.
      for (char c; !request.ends_with("\r\n\r\n") && recv(client, &c, 1, 0) == 1;) {
        request += c;
      }
      std::optional<std::string> body;
      if (request.starts_with(prefix)) {
        // The name is what lies between the prefix and " HTTP": "GET /my%20book/Hero.csv HTTP/1.1"
        // gives "Hero.csv". A file that cannot be read leaves `body` empty and leads to the 404.
        body = ReadFile(folder / request.substr(prefix.size(), request.find(" HTTP") - prefix.size()));
      }
      // No length is sent, so the client knows the end of the body by the closing of the
      // connection.
      const std::string reply = body ? "HTTP/1.0 200 OK\r\n\r\n" + *body : "HTTP/1.0 404 Not Found\r\n\r\n";
      // With MSG_NOSIGNAL a client that has hung up causes an error here and not a SIGPIPE, which
      // would end the test process.
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
  }

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::thread thread;
};

class TablesTest : public EngineTest {
protected:
  // Imports one table from `csv` and returns it even after a failure, so that callers can look at
  // importError and the rows read so far.
  template <class Table>
  Table Pull(std::string_view csv) {
    EXPECT_FALSE(ReplaceFile(dataFolder.Path() / "Sheet.csv", csv));
    Provide<SpreadsheetReader, CsvFolderReader>(dataFolder.Path());
    Table table;
    table.sheetName = "Sheet";
    // The routine has to finish within this call, because no frames are run before the table is
    // returned.
    EXPECT_FALSE(Make<Behaviour>().StartRoutine(table.PullDatabase()).IsRunning());
    return table;
  }

  void ExpectTheCommittedAssets() {
    const TableImport result = TableImport::Run(*runningEngine);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    // The loop sees just the assets that were produced, so the count is what catches one that went
    // missing.
    EXPECT_EQ(result.assets.size(), 11u);
    for (const auto& [path, text] : result.assets) {
      EXPECT_EQ(ReadFile(config.assetsFolder / path), text)
          << path << " differs from its sheet: run import-tables";
    }
  }

  const std::filesystem::path sheets = config.assetsFolder.parent_path() / "sheets";
  const std::string heroHeaders =
      "id,name,ItemState,RarityType,dayUnlock,levelUnlock,skinType,head,body,arm,leg,skin,sort,"
      "fragment_1,fragment_2,fragment_3,fragment_4\r\n";
};

TEST_F(TablesTest, CommittedAssetsMatchTheSheets) {
  Provide<SpreadsheetReader, CsvFolderReader>(sheets);
  ExpectTheCommittedAssets();
}

TEST_F(TablesTest, ImportsOverHttp) {
  // The server knows the book by its escaped name, so the import below passes only if the reader
  // escapes the space in "my book".
  const SheetServer server("my%20book", sheets);
  Provide<Http, CurlHttp>();
  Provide<SpreadsheetReader, CsvHttpReader>(server.pattern);
  // Run before the id is set: the server answers 404, which must give a failure and no assets.
  const TableImport unknownBook = TableImport::Run(*runningEngine);
  EXPECT_THAT(unknownBook.assets, testing::IsEmpty());
  EXPECT_THAT(unknownBook.failures.at(0), HasSubstr("worksheet \"Hero\", cannot fetch"));

  Use<SpreadsheetSetting>().id = "my book";
  ExpectTheCommittedAssets();
}

TEST_F(TablesTest, ReadsQuotedAndStructuredCells) {
  // The text starts with a byte order mark and ends with a blank line, neither of which may
  // disturb the rows. The head cell " 3-0-5- " gives 3 and 5, without the zero and the empty end,
  // and "[HEAD;; arm]" skips its gap and ignores case.
  const auto heroes = Pull<DB_Hero>("\xEF\xBB\xBF" + heroHeaders +
                                    "0,\"A, \"\"B\"\"\nC\",CLAIMED,RARE,1,2,blue_b, 3-0-5- ,0,1,1,1,[HEAD;; "
                                    "arm],,\"[leg;1,2,3;0,-0.5,0;1,1,1]\"\r\n\r\n");
  ASSERT_EQ(heroes.importError, "");
  const DB_Hero_Model& hero = heroes.GetModel(0);
  EXPECT_EQ(hero.name, "A, \"B\"\nC");
  EXPECT_EQ(hero.skinType, SkinType::blue_b);
  EXPECT_EQ(hero.head, (std::vector{3, 5}));
  EXPECT_EQ(hero.lstFragmentTypes, (std::vector{FragmentType::HEAD, FragmentType::ARM}));
  // The body cell holds just 0, which leaves no fragment to choose from, so the answer is 0 and a
  // log line.
  EXPECT_EQ(hero.GetRandomFragmentID(7, FragmentType::BODY), 0);
  EXPECT_EQ(Logged("Cant find fragment: BODY HeroID: 7"), 1);
  // fragment_1 is empty, so HEAD gets the fragment written under fragment_2.
  const DB_Hero_Fragment_Model& first = hero.GetHero_Fragment_Model(FragmentType::HEAD);
  EXPECT_EQ(first.itemOffset, glm::vec3(0, -0.5f, 0));
  EXPECT_EQ(first.GetFragmentTypeName(4, false), "leg_right_4");

  const auto gifts = Pull<DB_LuckyGift>("id,reward\n0,\"[Item_1, 2; Item_5,1]\"\n1,@null");
  EXPECT_EQ(gifts.GetModel(0).lstReward,
            (std::vector<RewardInfo>{{CurrencyType::Item_1, 2}, {CurrencyType::Item_5, 1}}));
  EXPECT_TRUE(gifts.GetModel(1).lstReward.empty());
  EXPECT_FALSE(Pull<DB_LuckyGift>("id,reward\n").CheckDatabase());
}

TEST_F(TablesTest, AFailedImportSaysWhere) {
  // Rows are counted with the header as row 1, so the faulty one is row 3. 2147483648 is one more
  // than an int holds, 0 repeats the key of the row before, and the names of rewards must match in
  // case.
  const std::pair<const char*, const char*> cases[] = {
      {"1x,@null", R"(row 3, column "id", cell "1x")"},
      {"2147483648,@null", R"(row 3, column "id", cell "2147483648")"},
      {"0,@null", R"(row 3, column "id", cell "0": an earlier row)"},
      {"1,[Item_1]", R"(row 3, column "reward", cell "[Item_1]")"},
      {"1,\"[item_1,1]\"", R"(row 3, column "reward", cell "[item_1,1]")"}};
  for (const auto& [row, place] : cases) {
    const auto table = Pull<DB_LuckyGift>(fmt::format("id,reward\n0,@null\n{}\n2,@null\n", row));
    EXPECT_THAT(table.importError, HasSubstr(fmt::format("worksheet \"Sheet\", {}", place)));
    // The row before the fault stays, while the faulty one and the good one after it are not taken
    // in.
    EXPECT_EQ(table.Count(), 1);
  }
  EXPECT_THAT(Pull<DB_StarBonus>("id,star\n0,1").importError, HasSubstr("column \"rate\""));
  EXPECT_THAT(Pull<DB_StarBonus>("id,star,rate\n0,1,\"0.5").importError, HasSubstr("never closed"));
  EXPECT_THAT(
      Pull<DB_Hero>(heroHeaders + "0,A,LOCKED,RARE,0,0,red,,,,,,,\"[leg;1,2;0,0,0;1,1,1]\"").importError,
      HasSubstr("column \"fragment_1\""));
}

TEST_F(TablesTest, MissingKeysFallBackOnRowZero) {
  DB_Player players;
  players.dbs.Add(0, {.atk = 30});
  EXPECT_EQ(players.GetModel(ModeType::Spider).atk, 30);
  EXPECT_EQ(logLines.back(), "Cant Find Item Player: SpiderLength: 1");

  const auto levels =
      Pull<DB_LevelSwings>("id,level_min,level_max,enemy,ally\n2,3,5,1,0\n1,5,9,1,0\n0,1,2,1,0");
  // Both 3 to 5 and 5 to 9 include level 5, and the row that comes first in the sheet wins.
  EXPECT_EQ(levels.GetModelByLevel(5).id, 2);
  // No range holds 10, so the row with id 0 is used, although it stands last.
  EXPECT_EQ(levels.GetModelByLevel(10).id, 0);
  const auto bonuses = Pull<DB_StarBonus>("id,star,rate\n0,1,0.25");
  EXPECT_EQ(bonuses.GetModel(1)->rate, 0.25f);
  EXPECT_EQ(bonuses.GetModel(2), nullptr);
  // Just the player table logged its fallback; the level and bonus look-ups that found nothing
  // stayed silent.
  EXPECT_EQ(logLines.size(), 1u);
}

}  // namespace
