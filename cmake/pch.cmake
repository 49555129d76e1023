# Precompiled headers for every library and program of the tree: the Qt and standard headers
# nearly every source includes, by what the target links (Core, Gui, Widgets), and GoogleTest for
# the tests. Each target compiles its own, so its definitions always match.
set(TARV_PCH_CORE <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
    <QMap> <QSet> <QString> <QStringList> <QVariant> <algorithm> <functional> <memory>
    <optional> <vector>)
set(TARV_PCH_GUI <QColor> <QFont> <QImage> <QPainter>)
set(TARV_PCH_WIDGETS <QDialog> <QHBoxLayout> <QLabel> <QLineEdit> <QPushButton> <QVBoxLayout>
    <QWidget>)

function(tarv_precompile_target target)
  get_target_property(type ${target} TYPE)
  get_target_property(imported ${target} IMPORTED)
  if(imported OR NOT (type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "EXECUTABLE"))
    return()
  endif()
  set(closure)
  tarv_link_closure(${target} closure)
  if(NOT (Qt6::Core IN_LIST closure))
    return()
  endif()
  set(headers ${TARV_PCH_CORE})
  if(Qt6::Gui IN_LIST closure)
    list(APPEND headers ${TARV_PCH_GUI})
  endif()
  if(Qt6::Widgets IN_LIST closure)
    list(APPEND headers ${TARV_PCH_WIDGETS})
  endif()
  if(GTest::gtest IN_LIST closure)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

function(tarv_precompile_directory dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    tarv_precompile_target(${target})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    tarv_precompile_directory(${sub})
  endforeach()
endfunction()
