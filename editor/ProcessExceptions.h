#pragma once

class CExceptionList;
class CPageExceptions;
class CPageFiles;

// Refills the keywords to ignore from the first line of every chosen input
// (in practice the article titles) and shows them on the page. With
// multiple files a progress window "Processing exceptions" names each file;
// an input that cannot be read adds nothing.
void ProcessExceptions(const CPageFiles& files, CExceptionList& list, CPageExceptions& page);
