// Pictures a test writes for a developer to look at. They are kept only where
// the developer names a folder, ZO_KEEP_PNG_DIR, as screenshots are kept in
// ZO_SCREENSHOT_DIR; otherwise they go into a folder of the test's own in the
// run's temporary folder, which goes when the test ends. So no run meets the
// pictures of another run or of another user under the same names, and none
// is left behind.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

// The folder ZO_KEEP_PNG_DIR names, or empty.
inline std::string KeptPicturesFolder()
{
    const char* keep = std::getenv("ZO_KEEP_PNG_DIR");
    return keep && *keep ? std::string(keep) : std::string();
}

class CLookPictures
{
public:
    // The pictures go into `sub` of the kept folder, or into a folder of their own.
    explicit CLookPictures(const std::string& sub = std::string())
    {
        const std::string kept = KeptPicturesFolder();
        if (!kept.empty()) {
            m_Folder = sub.empty() ? std::filesystem::path(kept) : std::filesystem::path(kept) / sub;
        } else {
            std::string name = (std::filesystem::path(::testing::TempDir()) / "zo-look-XXXXXX").string();
            if (::mkdtemp(name.data())) {
                m_Own = name;
                m_Owner = ::getpid();
            } else
                ADD_FAILURE() << "cannot make a folder for pictures in " << ::testing::TempDir();
            m_Folder = m_Own.empty() ? std::filesystem::path(::testing::TempDir()) : m_Own;
        }
        std::error_code error;
        std::filesystem::create_directories(m_Folder, error);
    }
    ~CLookPictures()
    {
        // Only by the process that made it: a child of fork() (a death test) leaves it to its parent.
        std::error_code error;
        if (!m_Own.empty() && ::getpid() == m_Owner)
            std::filesystem::remove_all(m_Own, error);
    }
    CLookPictures(const CLookPictures&) = delete;
    CLookPictures& operator=(const CLookPictures&) = delete;

    std::string path(const std::string& name) const { return (m_Folder / name).string(); }

private:
    std::filesystem::path m_Folder;
    std::filesystem::path m_Own;
    pid_t m_Owner = 0;
};
