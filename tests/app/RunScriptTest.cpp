// The player's entry, ./run.sh: where it finds the data folder among its arguments, what
// it hands to the game, and how it refuses a folder that is not there. The script itself
// runs, copied beside stand-ins for its set-up and build steps that write down how they were
// called: a build here would rebuild the tree and remake the data kit under the tests that
// read them. It starts the real game of this build tree, whose working folder and arguments
// are then read from /proc.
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

// A copy of run.sh in `folder`, with stand-ins for scripts/setup.sh and scripts/build.sh
// that add a line to `steps` (their name, arguments and build folder); the build's stand-in
// ends with the status in KRO_STANDIN_BUILD_STATUS, 0 when it is not set.
std::string runScriptCopy(const std::string& folder, const std::string& steps) {
  kt::makeDirs(folder + "/scripts");
  const std::string script = folder + "/run.sh";
  fs::copy_file(kRunScript, script);
  const std::string standIn = "#!/bin/sh\necho \"$(basename \"$0\") $* BUILD_DIR=$BUILD_DIR\" >> '" + steps + "'\n";
  kt::writeFile(folder + "/scripts/setup.sh", standIn);
  kt::writeFile(folder + "/scripts/build.sh", standIn + "exit ${KRO_STANDIN_BUILD_STATUS:-0}\n");
  for (const std::string& file : {script, folder + "/scripts/setup.sh", folder + "/scripts/build.sh"})
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  return script;
}

TEST(RunScript, FindsTheDataFolderAmongTheArgumentsAndPassesTheSwitches) {
  kt::TempDir top("runsh");
  const std::string steps = top.file("steps.txt");
  const std::string runScript = runScriptCopy(top.file("tree"), steps);
  // What run.sh does before it starts the game: the set-up, then a build of the game and
  // the project's data in the build folder it is given.
  const std::string binary = KRO_BINARY_DIR;
  const std::string built =
      "setup.sh  BUILD_DIR=" + binary + "\nbuild.sh game datakit_generate BUILD_DIR=" + binary + "\n";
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
    int buildStatus = 0;                // the build step's status; not 0: it fails
  } cases[] = {
      {"folder first", {data, "-log", "-nosfx"}, dataAbs, {"-log", "-nosfx"}, ""},
      {"folder last", {"-info", data}, dataAbs, {"-info"}, ""},
      {"folder between switches", {"-log", data, "-info"}, dataAbs, {"-log", "-info"}, ""},
      {"relative folder", {"-log", "My Game Data"}, dataAbs, {"-log"}, ""},
      {"no folder: location 1", {"-nosfx"}, loc1, {"-nosfx"}, ""},
      {"no such folder", {"-log", top.file("nowhere")}, "", {}, "run.sh: no such folder: " + top.file("nowhere")},
      {"a file", {top.file("notes.txt")}, "", {}, "run.sh: " + top.file("notes.txt") + " is not a folder"},
      {"two folders", {data, top.file("other")}, "", {}, "run.sh: " + top.file("other") + ": a second data folder"},
      {"a build that fails", {data, "-log"}, "", {}, "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto env = kt::gameEnv(top.path());
    env["BUILD_DIR"] = binary;
    env["KRO_STANDIN_BUILD_STATUS"] = std::to_string(c.buildStatus);
    kt::makeDirs(top.file("userdata"));
    std::remove(steps.c_str());
    std::unique_ptr<kt::Process> run(new kt::Process(runScript, c.args, top.path(), env));
    const std::string proc = "/proc/" + std::to_string(run->pid());
    if (c.cwd.empty()) {
      ASSERT_TRUE(run->wait(30s));
      const std::string err = run->stderrText();
      if (c.buildStatus != 0) {
        // The game does not start on a tree that did not build: run.sh ends with the build's status.
        EXPECT_EQ(run->exitCode(), c.buildStatus) << err;
        EXPECT_EQ(kt::readFile(steps), built);
        EXPECT_EQ(kt::countWindows(kt::kGameTitle), 0);
        continue;
      }
      EXPECT_EQ(run->exitCode(), 2);
      EXPECT_EQ(err.rfind(c.refusal, 0), 0u) << err;
      EXPECT_EQ(kt::splitLines(err).size(), 1u) << err;
      // Refused before anything is installed or built.
      EXPECT_FALSE(kt::fileExists(steps));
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
    EXPECT_EQ(kt::readFile(steps), built);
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
