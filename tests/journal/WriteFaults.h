#pragma once

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QString>

// Write faults of a real file system, for tests of what a failed write leaves behind.

// While it lives, no file this process writes may grow beyond `bytes`: a write past that fails
// (EFBIG) as one on a full disk does (ENOSPC). It needs no privilege and no mount, so it runs
// everywhere, as root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Without this the kernel ends the process at the first write past the limit.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        set_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        set_ = set_ && setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (set_) {
            setrlimit(RLIMIT_FSIZE, &saved_);
        }
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool set() const { return set_; }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
    bool set_ = false;
};

// A small file system of its own (tmpfs, 64 KiB unless told) on `folder`, taken away again at
// the end. Mounting needs root, or CAP_SYS_ADMIN; elsewhere mounted() is false.
class SmallFileSystem {
public:
    explicit SmallFileSystem(QString folder, int kibibytes = 64) : folder_(std::move(folder))
    {
        const QByteArray size = "size=" + QByteArray::number(kibibytes) + "k";
        mounted_ = QDir().mkpath(folder_) &&
            mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, size.constData()) ==
                0;
    }
    ~SmallFileSystem()
    {
        if (mounted_) {
            umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool mounted() const { return mounted_; }

    // Takes up every free block with a file of its own; true once a write found no room.
    bool fill() const
    {
        QFile filler(folder_ + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return false;
        }
        const QByteArray block(4096, 'x');
        constexpr int kMostBlocks = 1 << 16; // far more than any such file system holds
        for (int i = 0; i < kMostBlocks; ++i) {
            if (filler.write(block) != block.size()) {
                return true;
            }
        }
        return false;
    }
    // Gives back the room fill() took.
    bool empty() const { return QFile::remove(folder_ + QStringLiteral("/filler")); }

private:
    QString folder_;
    bool mounted_ = false;
};
