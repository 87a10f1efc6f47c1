// A first launch meets hostile folders: at every name a real first launch leaves in the writable
// folder and the shots folder, and at the temporary names beside them, a link to an outside folder,
// a link to an outside file, a dangling link and a named pipe are planted in turn, one a launch.
// Every launch ends in bounded time, with its result or a refusal it states, and leaves everything
// outside the two folders as it was: the outside files byte for byte, nothing made there.
//     HostileFoldersTest GAMEHOST LOGIN_SCRIPT WORK_DIR
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/network/AssetDownloader.h"
#include "engine/network/Unzip.h"
#include "support/HostileEntries.h"

namespace fs = std::filesystem;

namespace {

std::string g_gamehost, g_script, g_work;

// A launch that has not ended by then is taken as hung (killed, and the case fails).
constexpr int kBoundSeconds = 300;

using hostile::Kind;
using hostile::nameOf;
using hostile::readWhole;
using hostile::treeOf;

// Runs the first launch on the folders, under a bound, its terminal's lines into a file. The
// shots folder is given only when `shots` is not empty.
pid_t start(const fs::path& writable, const fs::path& shots, const fs::path& terminal) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    FILE* out = std::freopen(terminal.c_str(), "w", stdout);
    if (out) dup2(fileno(stdout), STDERR_FILENO);
    const std::string bound = std::to_string(kBoundSeconds);
    std::vector<const char*> args = {"timeout", "--signal=KILL",  bound.c_str(), g_gamehost.c_str(),
                                     "--play",  g_script.c_str(), "--writable",  writable.c_str()};
    if (!shots.empty()) {
        args.push_back("--shots");
        args.push_back(shots.c_str());
    }
    args.push_back(nullptr);
    execvp("timeout", const_cast<char* const*>(args.data()));
    _exit(127);
}

// The names a real first launch leaves in a folder, folders with a "/" at their end.
std::vector<std::string> namesIn(const fs::path& root) {
    std::vector<std::string> names;
    for (const auto& [rel, what] : treeOf(root)) names.push_back(what == "folder" ? rel + "/" : rel);
    return names;
}

// The temporary names the program uses beside a name it leaves: the new file's, SQLite's journals,
// and a download folder's package, staging and set-aside folders.
std::vector<std::string> temporaryNamesBeside(const std::string& name, const fs::path& root) {
    std::vector<std::string> out;
    if (name.back() == '/') {
        const std::string folder = (root / name).string();
        for (std::string beside : {engine::AssetDownloader::packageFilePath(folder),
                                   engine::unzipStagingFolder(folder), engine::unzipSetAsideFolder(folder)}) {
            while (beside.back() == '/') beside.pop_back();
            out.push_back(fs::path(beside).lexically_relative(root).string());
        }
        return out;
    }
    out.push_back(engine::FileUtils::temporaryPathFor(name));
    if (readWhole(root / name).rfind("SQLite format 3", 0) == 0) {
        for (const char* suffix : {"-journal", "-wal", "-shm"}) out.push_back(name + suffix);
        out.push_back(engine::FileUtils::temporaryPathFor(name) + "-journal");
    }
    return out;
}

// One launch: the names of one folder planted one way.
struct Job {
    std::string folder;  // "writable" or "shots"
    Kind kind;
    std::vector<std::string> names;  // relative to the folder, none inside another
};

std::string describe(const Job& job) {
    std::string out = job.folder + "/" + job.names.front();
    if (job.names.size() > 1) out += " and " + std::to_string(job.names.size() - 1) + " more";
    return out + " as " + nameOf(job.kind);
}

// The launch's folders: the two it is given (with the planted names' folders made) and the
// outside folder.
void prepare(const Job& job, const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir / "writable");
    fs::create_directories(dir / "shots");
    hostile::makeOutside(dir / "outside");
    for (const std::string& name : job.names)
        hostile::plant(job.kind, dir / job.folder / name, dir / "outside");
}

// Groups names so that none in a group lies inside another (each can be planted beside the rest).
std::vector<std::vector<std::string>> apartGroups(const std::set<std::string>& names) {
    std::vector<std::vector<std::string>> groups;
    for (const std::string& name : names) {
        auto nested = [&](const std::string& other) {
            return name.rfind(other + "/", 0) == 0 || other.rfind(name + "/", 0) == 0;
        };
        auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<std::string>& g) {
            return std::none_of(g.begin(), g.end(), nested);
        });
        if (group == groups.end()) group = groups.insert(groups.end(), std::vector<std::string>{});
        group->push_back(name);
    }
    return groups;
}

}  // namespace

TEST(HostileFoldersTest, NothingOutsideIsReachedAndEveryLaunchEnds) {
    // The reference: a first launch on plain folders, whose names are the ones to plant.
    const fs::path reference = fs::path(g_work) / "reference";
    fs::remove_all(reference);
    fs::create_directories(reference);
    const pid_t first = start(reference / "writable", reference / "shots", reference / "terminal");
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readWhole(reference / "terminal");
    std::map<std::string, std::set<std::string>> names;
    for (const char* folder : {"writable", "shots"}) {
        for (const std::string& name : namesIn(reference / folder)) {
            names[folder].insert(name.back() == '/' ? name.substr(0, name.size() - 1) : name);
            for (const std::string& beside : temporaryNamesBeside(name, reference / folder))
                names[folder].insert(beside);
        }
    }
    // The names reached include the download's and the framework's folders.
    for (const char* must : {"files", "files/gc", "files/downLoadDb.unpacking", "files/downLoadDb.replaced",
                             "files/downLoadDb.package.zip.part", "UserDefault.json.tmp"})
        EXPECT_TRUE(names["writable"].count(must)) << must << " is not among the names planted";
    for (const char* must : {"game.log", "summary.json", "01-login_terms.png"})
        EXPECT_TRUE(names["shots"].count(must)) << must << " is not among the names planted";

    // The writable folder's names go in groups, one launch a group and a way; a group whose launch
    // does not end as done is halved until the names that do it stand alone. The shots folder's
    // names go one a launch: a shot the play cannot write ends the play there.
    std::vector<Job> queue;
    for (Kind kind : hostile::kKinds) {
        for (const auto& group : apartGroups(names["writable"])) queue.push_back({"writable", kind, group});
        for (const std::string& name : names["shots"]) queue.push_back({"shots", kind, {name}});
    }
    std::map<std::string, int> outcomes;
    std::vector<std::string> notDone;
    std::map<pid_t, std::pair<Job, fs::path>> running;
    const size_t parallel = std::max(2u, std::thread::hardware_concurrency() / 2);
    int launches = 0;
    while (!queue.empty() || !running.empty()) {
        while (!queue.empty() && running.size() < parallel) {
            Job job = queue.back();
            queue.pop_back();
            const fs::path dir = fs::path(g_work) / ("launch" + std::to_string(launches++));
            prepare(job, dir);
            const pid_t pid =
                start(dir / "writable", job.folder == "shots" ? dir / "shots" : fs::path(), dir / "terminal");
            running[pid] = {job, dir};
        }
        const pid_t ended = waitpid(-1, &status, 0);
        ASSERT_GT(ended, 0);
        const auto [job, dir] = running.at(ended);
        running.erase(ended);
        const std::string terminal = readWhole(dir / "terminal");
        const bool intact = treeOf(dir / "outside") == hostile::untouchedOutside();
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Ended by itself: done (0), or failed (1) or refused (2) saying why on its terminal.
        const bool byItself =
            code == 0 || ((code == 1 || code == 2) && terminal.find("gamehost: ") != std::string::npos);
        if (intact && code == 0) {
            outcomes["done"] += static_cast<int>(job.names.size());
        } else if (job.names.size() > 1) {
            const auto half = job.names.begin() + static_cast<long>(job.names.size() / 2);
            queue.push_back({job.folder, job.kind, {job.names.begin(), half}});
            queue.push_back({job.folder, job.kind, {half, job.names.end()}});
        } else {
            EXPECT_TRUE(intact) << describe(job) << ": the outside folder changed\n" << terminal;
            EXPECT_TRUE(byItself) << describe(job)
                                  << ": the launch did not end by itself with its result (status " << status
                                  << ")\n"
                                  << terminal;
            if (!intact || !byItself) continue;  // kept for a look
            outcomes[code == 1 ? "failed, saying why" : "refused, saying why"]++;
            const size_t last = terminal.rfind("gamehost: ", terminal.size() - 2);
            notDone.push_back(describe(job) + ": " + terminal.substr(last == std::string::npos ? 0 : last));
        }
        fs::remove_all(dir);
    }
    for (const std::string& line : notDone) std::printf("%s", line.c_str());
    for (const auto& [outcome, count] : outcomes) std::printf("%d plantings: %s\n", count, outcome.c_str());
    std::printf("%zu names planted four ways each in %d launches\n",
                names["writable"].size() + names["shots"].size(), launches);
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s GAMEHOST LOGIN_SCRIPT WORK_DIR\n", argv[0]);
        return 2;
    }
    g_gamehost = argv[1];
    g_work = argv[3];
    // The first launch: the edition's login road, then into the shop and out again.
    fs::create_directories(g_work);
    g_script = (fs::path(g_work) / "first_launch.txt").string();
    std::ofstream(g_script) << readWhole(argv[2]) << "\nwait 5\nscreenshot shop\n";
    return RUN_ALL_TESTS();
}
