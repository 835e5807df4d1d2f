// A JavaScript library of vornekal-coil-worker.js: the module is built
// without a file system, whose stubs would take any file for open and fail
// at its first read; here no file is there, so that --from is refused as a
// missing file is.
mergeInto(LibraryManager.library, {
  __syscall_open: function (path, flags, varargs) {
    return -{{{ cDefine('ENOENT') }}};
  },
});
