// Writes without waiting: what a stopped run writes to its terminal never holds it up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/FileUtils.h"

namespace {

// Whether writes on the fd return at once when they cannot be taken.
bool nonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    return flags != -1 && (flags & O_NONBLOCK) != 0;
}

// Everything the fd's pipe or terminal holds, read without waiting.
std::string drain(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    std::string all;
    char buf[4096];
    for (ssize_t got; (got = read(fd, buf, sizeof buf)) > 0;) all.append(buf, static_cast<size_t>(got));
    fcntl(fd, F_SETFL, flags);
    return all;
}

// A pipe or a terminal, made to write without waiting, becomes a new non-blocking open of the same
// pipe or terminal: a write it has no room for returns at once, while whoever shares the old open
// (a shell on the same terminal) keeps it blocking. A regular file, which never waits, stays the
// very same open.
TEST(WriteWithoutWaitingTest, APipeDropsWhatItDoesNotTakeAndItsSharersKeepTheirOpen) {
    // A pipe filled to the brim, as one nobody reads: the write that would wait drops its bytes.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const int shared = dup(ends[1]);
    fcntl(ends[1], F_SETFL, O_NONBLOCK);
    const std::string chunk(4096, 'x');
    while (write(ends[1], chunk.data(), chunk.size()) > 0) {
    }
    fcntl(ends[1], F_SETFL, 0);
    ASSERT_FALSE(nonBlocking(ends[1]));
    engine::FileUtils::writeWithoutWaiting(ends[1]);
    ASSERT_TRUE(nonBlocking(ends[1])) << "a write would wait on the full pipe";
    EXPECT_FALSE(nonBlocking(shared)) << "the open shared with another holder changed";
    errno = 0;
    EXPECT_EQ(write(ends[1], "y", 1), -1);
    EXPECT_EQ(errno, EAGAIN);
    EXPECT_FALSE(drain(ends[0]).empty());
    EXPECT_EQ(write(ends[1], "y", 1), 1) << "a pipe with room takes the write";
    EXPECT_EQ(drain(ends[0]), "y") << "the same pipe";
    for (int fd : {ends[0], ends[1], shared}) close(fd);
}

TEST(WriteWithoutWaitingTest, ATerminalBecomesANewOpenAndItsSharersKeepTheirOpen) {
    // A terminal (a pseudo-terminal's end): a new open of the same terminal. A system without
    // pseudo-terminals (a chroot whose /dev has no pts) has no terminal to try.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) GTEST_SKIP() << "no pseudo-terminal can be opened here: " << std::strerror(errno);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const char* name = ptsname(master);
    const int terminal = name ? open(name, O_RDWR | O_NOCTTY) : -1;
    if (terminal < 0) {
        const int error = errno;
        close(master);
        GTEST_SKIP() << "the pseudo-terminal " << (name ? name : "(no name)")
                     << " cannot be opened here: " << std::strerror(error);
    }
    const int sharer = dup(terminal);
    engine::FileUtils::writeWithoutWaiting(terminal);
    EXPECT_TRUE(nonBlocking(terminal));
    EXPECT_FALSE(nonBlocking(sharer)) << "the shell's open of the terminal changed";
    EXPECT_EQ(write(terminal, "z", 1), 1);
    EXPECT_EQ(drain(master), "z") << "the same terminal";
    for (int fd : {terminal, sharer, master}) close(fd);
}

TEST(WriteWithoutWaitingTest, ARegularFileStaysTheSameOpen) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("stop_signals_file_" + std::to_string(getpid()));
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    const int alongside = dup(file);
    ASSERT_EQ(write(file, "ab", 2), 2);
    engine::FileUtils::writeWithoutWaiting(file);
    EXPECT_FALSE(nonBlocking(file));
    EXPECT_EQ(write(file, "c", 1), 1);
    EXPECT_EQ(lseek(alongside, 0, SEEK_CUR), 3) << "not the same open any more";
    for (int fd : {file, alongside}) close(fd);
    std::filesystem::remove(path);
}

}  // namespace
