// A part of a test run as an ordinary user: the super-user writes into and
// removes from read-only folders, so a test of what a user without the right
// meets takes the effective ids of "nobody" for a while. Only the effective
// ids change (for every thread of the process), so the rights come back.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

class COrdinaryUser
{
public:
    static constexpr uid_t kUser = 65534;
    static constexpr gid_t kGroup = 65534;

    COrdinaryUser()
    {
        if (::geteuid() != 0)
            return;
        const int count = ::getgroups(0, nullptr);
        if (count > 0) {
            m_Groups.resize(size_t(count));
            if (::getgroups(count, m_Groups.data()) != count)
                m_Groups.clear();
        }
        const gid_t group = kGroup;
        m_bDropped = true;
        if (::setgroups(1, &group) != 0 || ::setegid(kGroup) != 0 || ::seteuid(kUser) != 0)
            restore();
    }
    ~COrdinaryUser() { restore(); }
    COrdinaryUser(const COrdinaryUser&) = delete;
    COrdinaryUser& operator=(const COrdinaryUser&) = delete;

    // Whether the code in this scope runs without the super-user's rights.
    bool active() const { return ::geteuid() != 0; }

    // Gives a tree made by the test to the user a scope turns into.
    static bool GiveTree(const QString& path)
    {
        if (::geteuid() != 0)
            return true;
        struct stat st;
        const QByteArray name = QFile::encodeName(path);
        if (::lstat(name.constData(), &st) != 0 || ::lchown(name.constData(), kUser, kGroup) != 0)
            return false;
        bool ok = true;
        if (S_ISDIR(st.st_mode))
            for (const QString& entry :
                 QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                ok = GiveTree(path + QLatin1Char('/') + entry) && ok;
        return ok;
    }

private:
    void restore()
    {
        if (!m_bDropped)
            return;
        m_bDropped = false;
        if (::seteuid(0) != 0)
            return;
        (void)::setegid(0);
        if (!m_Groups.empty())
            (void)::setgroups(m_Groups.size(), m_Groups.data());
    }

    bool m_bDropped = false;
    std::vector<gid_t> m_Groups;
};
