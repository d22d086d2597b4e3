// Pictures and files written whole or not at all: a write that runs out of room (here the
// file-size limit of the process, which fails writes as a full disk does) is reported, leaves
// no partial file, and keeps the earlier file of that name.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>

#include "engine/services/AtomicFile.h"
#include "engine/services/HeadlessNative.h"
#include "tests/engine/services/TempDir.h"

namespace eng {
namespace {
namespace fs = std::filesystem;

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes past `bytes` fail while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        old_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit low = saved_;
        low.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &low);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, old_);
    }

private:
    rlimit saved_{};
    void (*old_)(int) = nullptr;
};

std::size_t partFiles(const fs::path& dir) {
    std::size_t n = 0;
    for (auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().find(".part-") != std::string::npos;
    return n;
}

TEST(AtomicFile, AWriteThatRunsOutOfRoomFailsAndKeepsTheEarlierFile) {
    test::TempDir dir;
    fs::path file = dir / "PicSNSimg.png";
    std::string error;
    ASSERT_TRUE(AtomicFile::write(file, "the earlier picture", error)) << error;
    {
        FileSizeLimit limit(1000);
        EXPECT_FALSE(AtomicFile::write(file, std::string(5000, 'p'), error));
    }
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(bytesOf(file), "the earlier picture");
    EXPECT_EQ(partFiles(dir.path()), 0u);
    EXPECT_FALSE(AtomicFile::write(dir / "no" / "folder.png", "x", error));
    ASSERT_TRUE(AtomicFile::write(file, std::string(5000, 'p'), error));
    EXPECT_EQ(fs::file_size(file), 5000u);
}

// Sharing on the desktop copies the picture into the share folder; a copy that fails is
// not announced as saved.
TEST(AtomicFile, ASharedPictureThatCannotBeSavedIsNotReportedAsSaved) {
    test::TempDir dir;
    fs::path picture = dir / "shot.png";
    std::ofstream(picture, std::ios::binary) << std::string(5000, 'p');
    HeadlessNative native(dir / "shared");
    {
        FileSizeLimit limit(1000);
        EXPECT_EQ(native.share("text", picture), fs::path());
    }
    ASSERT_EQ(native.dialogs().size(), 1u);
    EXPECT_EQ(native.dialogs()[0].find("saved"), std::string::npos) << native.dialogs()[0];
    EXPECT_FALSE(fs::exists(dir / "shared" / "shot.png"));
    EXPECT_EQ(native.share("text", picture), dir / "shared" / "shot.png");
    EXPECT_EQ(bytesOf(dir / "shared" / "shot.png"), bytesOf(picture));
}

}  // namespace
}  // namespace eng
