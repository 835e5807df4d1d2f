// The page's layout, run in the document's head before anything is drawn,
// so that the screen has its size from the first frame and keeps it from
// the title to the menu: the screen's size goes into CSS variables, read
// by page.css. page.js fits it again when the window or the picture's
// size changes. Also tells page.css that scripts run, and says what went
// wrong when the program's script cannot load.
'use strict';

// The picture's size until the program shows one (the shipped settings'
// display mode).
var VK_PICTURE = {width: 640, height: 350};

// The largest size that fits the window, width and height: a whole number
// of device pixels per picture pixel where that keeps seven eighths of the
// size, else the fraction, drawn nearest neighbour (see page.css). On a
// dense screen (two device pixels a CSS pixel or more: phones) the
// fraction's uneven rows are too small to see, and the screen takes the
// whole width held upright and the whole height held sideways.
function vkFitScreen(width, height) {
  if (width) VK_PICTURE = {width: width, height: height};
  const w = VK_PICTURE.width;
  const h = VK_PICTURE.height;
  const root = document.documentElement;
  const ratio = window.devicePixelRatio || 1;
  const fits = Math.min(root.clientWidth * ratio / w, window.innerHeight * ratio / h);
  const whole = Math.floor(fits);
  const scale = ratio < 2 && whole >= 1 && whole >= 0.875 * fits ? whole : fits;
  const css = scale / ratio;
  root.style.setProperty('--screen-width', w * css + 'px');
  root.style.setProperty('--screen-height', h * css + 'px');
  root.style.setProperty('--screen-scale', String(css));
  return css;
}

document.documentElement.classList.add('js');
vkFitScreen();

// The program's own script failing to load (its page.js would say so
// otherwise); seen as the error goes down to the element.
window.addEventListener('error', function (e) {
  const script = e.target;
  if (!script || script.tagName !== 'SCRIPT') return;
  const status = document.getElementById('status');
  if (status) {
    status.textContent = 'Vornekal could not load its program (' +
        script.getAttribute('src') + '): the network or the server failed.';
    const retry = document.getElementById('retry');
    if (retry) retry.hidden = false;
  }
}, true);
