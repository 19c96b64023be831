// The page's side of what the game asks of the browser.
mergeInto(LibraryManager.library, {
  // SDL's own JavaScript calls these two; CMake cannot hand their names (they
  // start with a dollar) to the linker, so they come in as this function's.
  pelorix_page_share__deps: ['$autoResumeAudioContext', '$dynCall'],
  // Shares a text and a PNG: through the browser's share sheet where it takes
  // both (2), else the text to the clipboard (1 when it took it, 0 when not)
  // and the picture offered as a download.
  pelorix_page_share: function (text, picture, bytes, name) {
    var message = UTF8ToString(text);
    var fileName = UTF8ToString(name);
    var blob = bytes > 0 ? new Blob([HEAPU8.slice(picture, picture + bytes)], { type: 'image/png' }) : null;
    var files = blob && typeof File === 'function' ? [new File([blob], fileName, { type: 'image/png' })] : [];
    var data = { text: message, files: files };
    if (navigator.share && navigator.canShare && navigator.canShare(data)) {
      navigator.share(data).catch(function (e) { err('pelorix: the share sheet was closed: ' + e); });
      return 2;
    }
    var copied = false;
    var area = document.createElement('textarea');
    area.value = message;
    area.setAttribute('readonly', '');
    area.style.position = 'fixed';
    area.style.opacity = '0';
    document.body.appendChild(area);
    area.select();
    try {
      copied = document.execCommand('copy');
    } catch (e) {
      copied = false;
    }
    document.body.removeChild(area);
    if (blob) {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = fileName;
      document.body.appendChild(link);
      link.click();
      document.body.removeChild(link);
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    }
    return copied ? 1 : 0;
  },
});
