// The help pages the program carries as resources: where a topic's page is, whether a topic
// exists, and what a page links to.
#pragma once

#include <QStringList>
#include <QUrl>
#include <string>

namespace quintrix {

// A topic split into its page and the place on it ("" for the top of the page):
// "game_menu#hint" is the place "hint" on the page "game_menu".
struct HelpPlace {
    std::string Page;
    std::string Anchor;
};
HelpPlace HelpPlaceOf(const std::string& topic);

// The resource folder of the pages, "qrc:/help/".
QUrl HelpBaseUrl();
// The page and place of a topic: "game_menu#hint" -> qrc:/help/game_menu.html#hint.
QUrl HelpUrlOf(const std::string& topic);
// Whether the topic's page exists and, for a place on it, whether the page has that anchor.
bool HelpTopicExists(const std::string& topic);

// Every page, as file names ("rules.html").
QStringList HelpPageNames();
// The anchors of a page, the links it makes (resolved to full URLs) and the pictures it shows
// (resolved likewise).
QStringList AnchorsOf(const QUrl& page);
QList<QUrl> LinksOf(const QUrl& page);
QList<QUrl> PicturesOf(const QUrl& page);
// The resource file behind a qrc: URL (":/help/rules.html").
QString ResourcePathOf(const QUrl& url);

}  // namespace quintrix
