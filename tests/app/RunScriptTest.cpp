// The player's entry, ./run.sh: where it finds the data folder among its arguments, what
// it hands to the game, and how it refuses a folder that is not there. The script runs
// for real on this build tree (its set-up and build steps find nothing to do) and starts
// the real game, whose working folder and arguments are then read from /proc.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

using namespace std::chrono_literals;

namespace {

namespace fs = std::filesystem;

const std::string kRunScript = std::string(KRO_SOURCE_DIR) + "/run.sh";

std::string link(const std::string& path) {
  std::error_code ec;
  return fs::read_symlink(path, ec).string();
}

// The arguments of a running process, without the program's own name.
std::vector<std::string> argumentsOf(pid_t pid) {
  const std::string raw = kt::readFile("/proc/" + std::to_string(pid) + "/cmdline");
  std::vector<std::string> args;
  std::string::size_type start = 0;
  while (start < raw.size()) {
    const auto end = raw.find('\0', start);
    args.push_back(raw.substr(start, end - start));
    start = end == std::string::npos ? raw.size() : end + 1;
  }
  if (!args.empty()) args.erase(args.begin());
  return args;
}

TEST(RunScript, FindsTheDataFolderAmongTheArgumentsAndPassesTheSwitches) {
  kt::TempDir top("runsh");
  const std::string data = top.file("My Game Data");
  kt::makeDirs(data);
  kt::writeMinimalConfig(data);
  kt::makeDirs(top.file("other"));
  kt::writeFile(top.file("notes.txt"), "not a folder\n");
  const std::string game = fs::canonical(KRO_GAME_BINARY).string();
  const std::string dataAbs = fs::canonical(data).string();
  const std::string loc1 = fs::canonical(std::string(KRO_BINARY_DIR) + "/loc1").string();

  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string cwd;                    // the game's working folder; "" when run.sh refuses
    std::vector<std::string> switches;  // what reaches the game
    std::string refusal;                // run.sh's one line on stderr, exit status 2
  } cases[] = {
      {"folder first", {data, "-log", "-nosfx"}, dataAbs, {"-log", "-nosfx"}, ""},
      {"folder last", {"-info", data}, dataAbs, {"-info"}, ""},
      {"folder between switches", {"-log", data, "-info"}, dataAbs, {"-log", "-info"}, ""},
      {"relative folder", {"-log", "My Game Data"}, dataAbs, {"-log"}, ""},
      {"no folder: location 1", {"-nosfx"}, loc1, {"-nosfx"}, ""},
      {"no such folder", {"-log", top.file("nowhere")}, "", {}, "run.sh: no such folder: " + top.file("nowhere")},
      {"a file", {top.file("notes.txt")}, "", {}, "run.sh: " + top.file("notes.txt") + " is not a folder"},
      {"two folders", {data, top.file("other")}, "", {}, "run.sh: " + top.file("other") + ": a second data folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto env = kt::gameEnv(top.path());
    env["BUILD_DIR"] = KRO_BINARY_DIR;
    kt::makeDirs(top.file("userdata"));
    std::unique_ptr<kt::Process> run(new kt::Process(kRunScript, c.args, top.path(), env));
    const std::string proc = "/proc/" + std::to_string(run->pid());
    if (c.cwd.empty()) {
      ASSERT_TRUE(run->wait(30s));
      EXPECT_EQ(run->exitCode(), 2);
      const std::string err = run->stderrText();
      EXPECT_EQ(err.rfind(c.refusal, 0), 0u) << err;
      EXPECT_EQ(kt::splitLines(err).size(), 1u) << err;
      continue;
    }
    // run.sh becomes the game once its set-up and build steps are done; the game's window
    // shows that it runs as the one instance.
    ASSERT_TRUE(kt::waitUntil([&] { return !run->running() || link(proc + "/exe") == game; }, 120s))
        << "run.sh did not start the game";
    ASSERT_NE(kt::waitForWindow(*run, kt::kGameTitle, 60s), 0u) << run->stderrText();
    ASSERT_TRUE(run->running()) << run->stderrText();
    EXPECT_EQ(link(proc + "/cwd"), c.cwd);
    EXPECT_EQ(argumentsOf(run->pid()), c.switches);
    run->kill();
    // The next game would find this one's window and end as a second instance.
    ASSERT_TRUE(kt::waitUntil([] { return kt::countWindows(kt::kGameTitle) == 0; }, 20s));
  }
}

// -h or --help, wherever it stands, prints the usage with every switch of the game and ends
// with status 0 before anything is installed, built or started: the build folder it is given
// stays unmade.
TEST(RunScript, HelpPrintsTheUsageAndStartsNothing) {
  kt::TempDir top("runsh_help");
  const std::string data = top.file("data");
  kt::makeDirs(data);
  kt::writeMinimalConfig(data);
  const std::vector<std::vector<std::string>> calls = {
      {"-h"}, {"--help"}, {data, "-log", "-h"}, {"-nosfx", "--help", data}};
  for (const auto& args : calls) {
    SCOPED_TRACE(args.front() + " ... " + args.back());
    auto env = kt::gameEnv(top.path());
    env["BUILD_DIR"] = top.file("build");
    kt::Process run(kRunScript, args, top.path(), env);
    ASSERT_TRUE(run.wait(30s));
    EXPECT_EQ(run.exitCode(), 0) << run.stderrText();
    const std::string out = run.stdoutText();
    EXPECT_EQ(out.rfind("usage: ./run.sh [DATA_FOLDER] [switches]", 0), 0u) << out;
    for (const char* sw : {"-setup", "-log", "-info", "-nosfx", "-notex", "-lowvideomem", "-screens", "-record",
                           "-play", "-trace", "-cheats"})
      EXPECT_NE(out.find(std::string("  ") + sw + " "), std::string::npos) << sw;
    EXPECT_EQ(run.stderrText(), "");
    EXPECT_FALSE(fs::exists(top.file("build")));
    EXPECT_EQ(kt::countWindows(kt::kGameTitle), 0);
  }
}

}  // namespace
