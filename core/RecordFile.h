// A random-access file of fixed-length records, as the draw files, "jogos.dat", "estudos.dat"
// and the wheel tables are.
//
// Record n (from 1) occupies bytes (n-1)*L to n*L-1; the file holds length div L records and a
// partial record at its end is never read as one. Every change is written at once; a failing
// write returns false, never a silent success.
//
// Every change but an in-place write of an existing record is whole across a crash: the new
// content (for an append, the file's whole records and the new ones) is written into a scratch
// file beside it (see scratchPathOf), which is pushed to the storage and then renamed over the
// file, and the folder is pushed after the rename. At every moment the file under its name is
// the old one or the new one, byte for byte, whenever the program is killed or the power fails;
// a partial record at the old file's end is not carried over.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/FileSystem.h"
#include "core/Records.h"

namespace core {

// The scratch file through which the file at `path` takes appends and rewrites: its name with
// "c" before the extension ("jogos.dat" through "jogosc.dat", "msena.dat" through "msenac.dat").
std::string scratchPathOf(const std::string& path);

class RecordFile {
  public:
    // A closed file of record length L (> 0) at path.
    RecordFile(FileSystem& fs, std::string path, int recordLength);
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens for reading and writing, creating the file empty when it is missing.
    bool open();
    // Opens an existing file for reading only (the program's shipped tables); false, and the file
    // stays closed, when it is missing or cannot be opened. Writes then fail.
    bool openReadOnly();
    // Opens the file again the way it was last opened (read-only files are never created).
    bool reopen();
    void close();
    bool isOpen() const { return file_ != nullptr; }

    const std::string& path() const { return path_; }
    int recordLength() const { return length_; }

    // length div L; 0 when closed.
    long count() const;

    // Record n (from 1) into out (resized to L); false for n < 1, past the last whole record, or
    // when closed or the read fails (out is then left as it was).
    bool read(long n, Bytes& out) const;

    // Records first to first+count-1 (from 1), as far as they exist, one after the other in out;
    // returns how many were read (0 past the end or when closed or the read fails).
    long readRange(long first, long count, Bytes& out) const;

    // Writes record n (from 1); bytes shorter than L are filled with 0, longer are cut. Record
    // count()+1 is an append (below); any other is written in place.
    bool write(long n, const Bytes& bytes);

    // Adds record count()+1, as appendAll does.
    bool append(const Bytes& bytes);

    // All or nothing: adds the records as count()+1, count()+2, ... through the scratch file at
    // scratchPathOf(path()), as the header says. Refused (false) on a file opened read-only. If
    // any step up to the rename fails (the scratch file made, written, pushed to the storage,
    // renamed), this file keeps its old content, stays open, the scratch file is removed and the
    // result is false. Should the folder's push after the rename fail, the change is not sure
    // to outlive a power loss: the old content, byte for byte, is put back the same way and the
    // result is false too; should even that fail, count() tells how many whole records stand.
    bool appendAll(const std::vector<Bytes>& records);

    // The safe deletion: writes every record for which keep() is true, in order, into the scratch
    // file at scratchPath (emptied first), flushes and closes it, renames it over this file and
    // reopens this file. If any step up to the rename fails, this file keeps its old content,
    // stays open, the scratch file is removed, and the result is false. Once the rename is done
    // the new content stands and the result is true, even when the reopen fails: isOpen() then
    // says false, and open() may be tried again. Should the folder's push after the rename fail,
    // the old content is put back as for appendAll, and the result is false.
    bool replaceKeeping(const std::function<bool(const Bytes& record)>& keep,
                        const std::string& scratchPath);

    // The safe rewrite of record n (from 1, an existing record) in place: the file is written
    // whole into the scratch file at scratchPath (emptied first) with record n replaced by bytes
    // (filled with 0 or cut to L), flushed, and renamed over this file, which is reopened. If any
    // step up to the rename fails, this file keeps its old content, stays open, the scratch file
    // is removed, and the result is false: a failure never leaves a record half old and half
    // new. After the rename the result is true, as for replaceKeeping, even when the reopen
    // fails (isOpen() then says false).
    bool replaceRecord(long n, const Bytes& bytes, const std::string& scratchPath);

    // The safe rewrite of the whole file, which replaceKeeping and replaceRecord are made of:
    // each record n in order is read and handed to edit(n, record), which may change it (it is
    // then filled with 0 or cut to L) and says whether it is kept; the kept records are written
    // in order into the scratch file, which takes this file's place as for replaceKeeping, with
    // the same results.
    bool rewrite(const std::function<bool(long n, Bytes& record)>& edit,
                 const std::string& scratchPath);

    // A test run before every change of the file (a write, an append, a rewrite) until it first
    // says true; while it says false the change is refused (false) and the file left as it is.
    // The start-up check sets it on a damaged file whose copy could not be made, to make the copy
    // before the damaged bytes can be dropped or written over.
    void setBeforeChange(std::function<bool()> test) { beforeChange_ = std::move(test); }

    // Typed access for records with encode()/decode() (DrawRecord, SavedGameRecord, ...).
    template <class R>
    bool readRecord(long n, R& out) const {
        Bytes b;
        if (!read(n, b)) return false;
        out = R::decode(b);
        return true;
    }
    template <class R>
    bool writeRecord(long n, const R& r) {
        return write(n, r.encode());
    }
    template <class R>
    bool appendRecord(const R& r) {
        return append(r.encode());
    }
    template <class R>
    bool appendRecords(const std::vector<R>& records) {
        std::vector<Bytes> all;
        all.reserve(records.size());
        for (const R& r : records) all.push_back(r.encode());
        return appendAll(all);
    }

  private:
    // Renames the flushed scratch file over this file, pushes the folder and reopens the file:
    // true. On a refused rename the scratch file is removed and this file is opened again as it
    // was; when the folder cannot be pushed, the old content is put back (putBack): false.
    bool installScratch(const std::string& scratchPath);
    // Writes the old file's bytes, byte for byte, through the scratch file back under this
    // file's name, as far as the disk lets it.
    void putBack(File& old, const std::string& scratchPath);
    FileSystem& fs_;
    std::string path_;
    int length_;
    std::unique_ptr<File> file_;
    bool readOnly_ = false;  // how it was last opened, for reopen()
    // Length of the open file in bytes; this handle is its only writer, so it is kept here
    // instead of being asked of the file system at every read. -1 = ask again.
    mutable int64_t size_ = -1;
    int64_t fileSize() const;
    // Whether the open file's length can be read; a replacement is refused without it.
    bool lengthKnown() const;
    // Whether a change may be made now (see setBeforeChange).
    bool changeAllowed();
    std::function<bool()> beforeChange_;
};

}  // namespace core
