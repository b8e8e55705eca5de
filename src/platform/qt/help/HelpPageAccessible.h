// What a screen reader reads of a help page: the page's text with its pictures read by their alt
// text and a table row as one line, and the offsets the reader is given and gives mapped to the
// page's places.
#pragma once

class QAccessibleInterface;
class QTextBrowser;

namespace quintrix {

// The accessible object of the page that `browser` shows.
QAccessibleInterface* MakeHelpPageAccessible(QTextBrowser* browser);

// The offset a screen reader knows for the page's place `position`: as the page's accessible
// object reads it while it exists, else `position` itself.
int HelpReaderOffset(QTextBrowser* browser, int position);

}  // namespace quintrix
