// A home folder of the test program's own, made as it starts and removed as
// it ends. The program keeps its options, language and start times under
// ~/Zarn Orvella 2/, Qt and the libraries below it their settings and caches
// under the XDG folders, the OpenCL runtime its compiled kernels under
// ~/.cache/pocl: a run of the tests neither reads the user's own (a second
// run saw the options the first had left) nor changes them. Tests that want
// a home of their own still set HOME and put this one back. The temporary
// folder (TMPDIR, and GoogleTest's TEST_TMPDIR, which outranks it) lies in
// the home as well: what a test writes there, under fixed names too, is
// neither met by another run going on at the same time or by another user
// after it, nor left behind.
//
// Plain POSIX, no Qt: it has to act before Qt (or the engine, or the OpenCL
// runtime) looks at the environment, so it is the first thing in main().
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

class COwnHome
{
public:
    COwnHome()
    {
        // A test program that a test starts as its child runs in the home
        // the test gave it: none of the user's either.
        struct stat st;
        const char* parent = std::getenv(kMarker);
        if (!parent || ::stat(parent, &st) != 0 || !S_ISDIR(st.st_mode))
            make();
        // Asked by the check of the build: tell the home and end, as removed.
        if (const char* probe = std::getenv("ZO_OWN_HOME_PROBE"); probe && *probe) {
            std::FILE* out = std::fopen(probe, "w");
            if (out)
                for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                         "XDG_RUNTIME_DIR", "TMPDIR", "TEST_TMPDIR", "POCL_CACHE_DIR"})
                    if (const char* value = std::getenv(name))
                        std::fprintf(out, "%s=%s\n", name, value);
            remove();
            std::_Exit(out && std::fclose(out) == 0 ? 0 : 1);
        }
        if (m_Path.empty())
            return;
        // A test that ends the program with exit() still leaves nothing behind.
        s_Active = this;
        std::atexit([] {
            if (s_Active)
                s_Active->remove();
        });
    }
    ~COwnHome()
    {
        remove();
        s_Active = nullptr;
    }
    COwnHome(const COwnHome&) = delete;
    COwnHome& operator=(const COwnHome&) = delete;

private:
    struct SFolder {
        const char* name;
        const char* sub;
    };
    // Set, not left to follow HOME: a desktop session names them itself, and
    // the runtime folder has no default in HOME at all.
    static constexpr SFolder kFolders[] = {{"XDG_CONFIG_HOME", "/.config"},
                                           {"XDG_CACHE_HOME", "/.cache"},
                                           {"XDG_DATA_HOME", "/.local/share"},
                                           {"XDG_STATE_HOME", "/.local/state"},
                                           {"XDG_RUNTIME_DIR", "/runtime"},
                                           {"TMPDIR", "/tmp"},
                                           {"TEST_TMPDIR", "/tmp"}};

    static constexpr const char* kMarker = "ZO_OWN_HOME";

    void make()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/zo-test-home-XXXXXX";
        // Without a home of its own the run would go on in the user's: stop.
        if (!::mkdtemp(path.data()))
            fail("cannot make a home folder", path);
        m_Path = path;
        m_Owner = ::getpid();
        // Others may pass through, not look in: a test that does a part as an
        // ordinary user (ordinaryuser.h) reaches its folders in the temporary
        // folder below, as it reaches them in the machine's.
        if (::chmod(m_Path.c_str(), 0711) != 0)
            fail("cannot open up", m_Path);
        if (::setenv("HOME", m_Path.c_str(), 1) != 0)
            fail("cannot set", "HOME");
        for (const auto& [name, sub] : kFolders)
            set(name, sub);
        // The OpenCL runtime's own setting would outrank XDG_CACHE_HOME.
        ::unsetenv("POCL_CACHE_DIR");
        if (::setenv(kMarker, m_Path.c_str(), 1) != 0)
            fail("cannot set", kMarker);
    }

    void set(const char* name, const char* sub)
    {
        const std::string value = m_Path + sub;
        // Qt accepts a runtime folder only when it exists, is the user's and
        // 0700; a temporary folder that is not there takes no file.
        const bool runtime = std::strcmp(name, "XDG_RUNTIME_DIR") == 0;
        const mode_t mode = runtime ? 0700 : 0711;
        if ((runtime || std::strcmp(name, "TMPDIR") == 0) &&
            (::mkdir(value.c_str(), mode) != 0 || ::chmod(value.c_str(), mode) != 0))
            fail("cannot make", value);
        if (::setenv(name, value.c_str(), 1) != 0)
            fail("cannot set", name);
    }

    // Only by the process that made it: a child of fork() (a death test)
    // that ends with exit() must not take the folder from its parent.
    void remove()
    {
        if (m_Path.empty() || ::getpid() != m_Owner)
            return;
        removeTree(m_Path);
        m_Path.clear();
    }

    // Folders a test made read-only are opened up first.
    static void removeTree(const std::string& path)
    {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0)
            return;
        if (S_ISDIR(st.st_mode)) {
            ::chmod(path.c_str(), 0700);
            std::vector<std::string> names;
            if (DIR* dir = ::opendir(path.c_str())) {
                while (const dirent* entry = ::readdir(dir))
                    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                        names.emplace_back(entry->d_name);
                ::closedir(dir);
            }
            for (const std::string& name : names)
                removeTree(path + "/" + name);
            ::rmdir(path.c_str());
        } else {
            ::unlink(path.c_str());
        }
    }

    [[noreturn]] static void fail(const char* what, const std::string& name)
    {
        std::fprintf(stderr, "test home: %s %s: %s\n", what, name.c_str(), std::strerror(errno));
        std::_Exit(2);
    }

    std::string m_Path;
    pid_t m_Owner = 0;
    static inline COwnHome* s_Active = nullptr;
};
