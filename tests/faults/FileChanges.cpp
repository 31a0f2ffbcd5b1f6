/*
 * Registers a wrapping SQLite file system as the default. It forwards every call to the previous
 * default and runs a hook first whenever a change is about to happen. The hook runs before a write
 * or truncate of the main database or main journal, before any delete, and as a main journal is
 * opened. Module-level state holds the engine's file system, the wrapper and its method table, and
 * the hook. watchFileChanges must run once, before any book is opened, and a second call throws.
 * Each wrapped file is a WatchedFile followed in the same allocation by the engine's own file
 * structure.
 */
#include "FileChanges.h"

#include <sqlcipher/sqlite3.h>

#include <stdexcept>

namespace tally::test {

namespace {

// The engine's own file system, wrapped: every call goes on to it, the changing ones after
// beforeChange.
sqlite3_vfs* engineFiles = nullptr;
// A copy of the engine's file system with only the name, the file size and the open and delete
// calls replaced.
sqlite3_vfs watchingFiles;
sqlite3_io_methods watchingMethods;
void (*changeHook)() = nullptr;

// Our file: the engine's file follows it in the same allocation.
struct WatchedFile {
    // base must be the first member so that the engine's sqlite3_file pointer can be cast to a
    // WatchedFile.
    sqlite3_file base;
    sqlite3_file* engine;
    bool watched; // the book or its journal; temporary files are not
};

// Every forwarding method below reaches the engine's file through this pointer and calls the
// engine's own method table.
sqlite3_file* engineFile(sqlite3_file* file)
{
    return reinterpret_cast<WatchedFile*>(file)->engine;
}

const sqlite3_io_methods& engineMethods(sqlite3_file* file)
{
    return *engineFile(file)->pMethods;
}

// Temporary files pass through without running the hook.
void beforeChangeOf(sqlite3_file* file)
{
    if (reinterpret_cast<WatchedFile*>(file)->watched)
        changeHook();
}

// Closing, reading, syncing and locking change no content, so these calls forward without the
// hook.
int closeFile(sqlite3_file* file)
{
    return engineMethods(file).xClose(engineFile(file));
}

int readFile(sqlite3_file* file, void* data, int size, sqlite3_int64 offset)
{
    return engineMethods(file).xRead(engineFile(file), data, size, offset);
}

int writeFile(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset)
{
    beforeChangeOf(file);
    return engineMethods(file).xWrite(engineFile(file), data, size, offset);
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size)
{
    beforeChangeOf(file);
    return engineMethods(file).xTruncate(engineFile(file), size);
}

int syncFile(sqlite3_file* file, int flags)
{
    return engineMethods(file).xSync(engineFile(file), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return engineMethods(file).xFileSize(engineFile(file), size);
}

int lockFile(sqlite3_file* file, int level)
{
    return engineMethods(file).xLock(engineFile(file), level);
}

int unlockFile(sqlite3_file* file, int level)
{
    return engineMethods(file).xUnlock(engineFile(file), level);
}

int checkReservedLock(sqlite3_file* file, int* reserved)
{
    return engineMethods(file).xCheckReservedLock(engineFile(file), reserved);
}

int fileControl(sqlite3_file* file, int op, void* argument)
{
    return engineMethods(file).xFileControl(engineFile(file), op, argument);
}

int sectorSize(sqlite3_file* file)
{
    return engineMethods(file).xSectorSize(engineFile(file));
}

int deviceCharacteristics(sqlite3_file* file)
{
    return engineMethods(file).xDeviceCharacteristics(engineFile(file));
}

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* watched = reinterpret_cast<WatchedFile*>(file);
    // watched + 1 is the space right after the WatchedFile, which the enlarged file size set in
    // watchFileChanges reserves for the engine's file.
    watched->engine = reinterpret_cast<sqlite3_file*>(watched + 1);
    watched->watched = (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL)) != 0;
    // The hook runs before the engine opens the journal, since opening it is the start of a
    // change.
    if (flags & SQLITE_OPEN_MAIN_JOURNAL)
        changeHook();
    const int rc = engineFiles->xOpen(engineFiles, name, watched->engine, flags, outFlags);
    // The engine closes a file only when it has methods.
    watched->base.pMethods = watched->engine->pMethods ? &watchingMethods : nullptr;
    return rc;
}

int deleteFile(sqlite3_vfs*, const char* name, int syncFolder)
{
    // Deletes of any file run the hook, temporary ones included, since the name alone is passed
    // here.
    changeHook();
    return engineFiles->xDelete(engineFiles, name, syncFolder);
}

} // namespace

void watchFileChanges(void (*beforeChange)())
{
    // A null name asks SQLite for the current default file system.
    engineFiles = sqlite3_vfs_find(nullptr);
    // A set hook marks an earlier call, so a second call throws here.
    if (!engineFiles || changeHook)
        throw std::logic_error("watchFileChanges: no file system, or called twice");
    changeHook = beforeChange;
    // Version 1 of the methods: no shared memory and no memory-mapped reads, which a rollback
    // journal without mmap never uses.
    watchingMethods = sqlite3_io_methods{1,
                                         closeFile,
                                         readFile,
                                         writeFile,
                                         truncateFile,
                                         syncFile,
                                         fileSize,
                                         lockFile,
                                         unlockFile,
                                         checkReservedLock,
                                         fileControl,
                                         sectorSize,
                                         deviceCharacteristics,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr};
    // The copy forwards every call not replaced below, such as access checks and path resolution,
    // straight to the engine.
    watchingFiles = *engineFiles;
    watchingFiles.zName = "watching";
    // Each file allocation must hold our header plus the engine's file; for example, with a
    // 100-byte engine file, the size is sizeof(WatchedFile) plus 100.
    watchingFiles.szOsFile = static_cast<int>(sizeof(WatchedFile)) + engineFiles->szOsFile;
    watchingFiles.xOpen = openFile;
    watchingFiles.xDelete = deleteFile;
    // Passing 1 makes this the default, so every book opened afterwards without a named file
    // system goes through the wrapper.
    if (sqlite3_vfs_register(&watchingFiles, 1) != SQLITE_OK)
        throw std::runtime_error("watchFileChanges: the file system could not be registered");
}

} // namespace tally::test
