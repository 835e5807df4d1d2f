// Put after the generated script of vornekal-coil-worker.js, in its scope:
// the module's calls, on the object its factory VornekalCoil() resolves to.

// run(['--turns', '725', ...]): {status, stdout, stderr}, what
// `vornekal-coil ARGS` returns and prints.
Module['run'] = function (args) {
  const status = ccall('vk_coil_run', 'number', ['string'], [JSON.stringify(args.map(String))]);
  return {
    status: status,
    stdout: UTF8ToString(_vk_coil_stdout()),
    stderr: UTF8ToString(_vk_coil_stderr()),
  };
};

// The flags a form is built from, as a JSON string (OptionsJson in
// options.h).
Module['options'] = function () {
  return UTF8ToString(_vk_coil_options());
};
