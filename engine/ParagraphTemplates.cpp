// Built-in header, middle and footer paragraph templates.

#include "engine/ParagraphTemplates.h"

// Returns the opening paragraphs that FillSection chooses from by indexing with the draw modulo
// TEMPLATES_PER_SECTION. The table is a function-local static constexpr, so it is built at compile
// time, and the returned reference stays valid for the whole program.
const TemplateTable& HeaderTemplates()
{
    // This table holds 25 entries. Most put the keyword in through the %keyword% placeholder, and
    // one of them uses it twice. The last five contain no placeholder at all, so FillTemplate
    // returns them unchanged and the inserted header never mentions the keyword. Any template
    // added here must keep the count that TemplateTable fixes.
    static constexpr TemplateTable templates = {
        "If you have been looking for clear, practical advice on %keyword%, you are in the right place. This article covers the essentials in plain language.",
        "Whether you are new to %keyword% or already know the basics, there is always something more to learn. The following article walks through the key points step by step.",
        "Many people have questions about %keyword%, and finding straightforward answers is not always easy. Here is an article that aims to make the subject a little clearer.",
        "This article takes a closer look at everything to do with %keyword%. It explains the main ideas, points out a few common mistakes and offers some tips you can put to use right away.",
        "For anything to do with %keyword%, a little background knowledge goes a long way. Read on for a friendly overview of what matters most and why.",
        "There is a lot of advice out there on %keyword%, and not all of it is helpful. The article below sorts through the noise and focuses on what is actually useful.",
        "Finding good advice on %keyword% does not have to be complicated. In the article that follows, you will find simple explanations and practical ideas that anyone can use.",
        "Do you have questions about %keyword%? You are not alone. Below you will find an article full of helpful tips on %keyword%, written with beginners and experienced readers in mind.",
        "Below is an article about %keyword% that should help answer some of your questions. Take your time, read it through, and come back to it whenever you need a reminder.",
        "Decisions about %keyword% can feel like a big step. The article below breaks the topic into manageable pieces so you can move forward with confidence.",
        "Anyone looking for ideas about %keyword% will find something useful in the following article. It brings together a range of tips and suggestions in one convenient place.",
        "Making good choices about %keyword% starts with understanding your options. This article explains those options clearly so you can choose what suits you best.",
        "Everything to do with %keyword% raises plenty of questions. This article answers some common ones and offers practical pointers for readers at every level of experience.",
        "If you have been looking into %keyword% lately, the following article should be a good place to start. It covers the basics along with a few less obvious points.",
        "Here you will find a helpful introduction to %keyword%. The article is written in plain language and is meant to give you a solid starting point for further reading.",
        "Good advice on %keyword% can save you time and trouble. The article below shares some practical tips that you can start applying today.",
        "Some topics are easier to understand than others, and questions about %keyword% can seem tricky at first. This article aims to explain the subject in a way that is easy to follow.",
        "Below you will find an article with useful tips, ideas and related information about %keyword%. We hope it helps you find exactly what you are looking for.",
        "Looking for reliable guidance on %keyword%? The following article gathers helpful suggestions, explains the reasoning behind them and points out what to watch for along the way.",
        "Thanks for stopping by. Today's article is about %keyword%, and it is packed with friendly, practical advice that you can use at your own pace.",
        "Welcome! The following article is full of practical information and helpful tips. Take a few minutes to read it, and you may pick up an idea or two that makes a real difference.",
        "This article was put together to answer common questions and share useful advice. Whether you are just starting out or already have some experience, there is something here for you.",
        "Good information makes every decision easier. Below you will find an article that explains the essentials in clear, simple language, with tips you can use straight away.",
        "Thank you for taking the time to read this article. It covers the most important points of its subject and offers practical suggestions you can apply in everyday life.",
        "Everyone has to start somewhere, and a well-written article is a great place to begin. Read on to learn the basics and discover a few useful tips along the way.",
    };
    // The reference is to the same object on every call, so callers may keep it without copying
    // the strings.
    return templates;
}

// Returns the paragraphs placed in the middle of an article. These work the same way as the header
// table: the draw modulo TEMPLATES_PER_SECTION picks one entry, and FillTemplate puts the keyword
// in place of each %keyword%.
const TemplateTable& MiddleTemplates()
{
    // This table also holds 25 entries. The first nineteen each contain %keyword% once, and the
    // last six contain none, so for those six the filled text equals the template. Because every
    // entry is a string literal, FillTemplate's string_view parameter refers to static storage,
    // and no copy is made until the keyword is put in.
    static constexpr TemplateTable templates = {
        "Knowledge can give you a real advantage. To make sure you're fully informed about %keyword%, keep reading.",
        "There are still more tips on %keyword% to come. The next part of this article builds on what you have read so far, so keep going to get the full picture.",
        "So far we have covered the basics of %keyword%. The rest of this article goes a little deeper, with more ideas you may find useful.",
        "If you are finding these tips on %keyword% helpful, you will want to read the rest of the article. Some of the most practical ones are still to come.",
        "Don't stop here. The following section contains more useful advice on %keyword%, and it may answer a question you did not even know you had.",
        "Getting decisions about %keyword% right takes a little time, but it is well worth the effort. Keep reading to discover more helpful points that can make things easier for you.",
        "The more you know about %keyword%, the better your choices are likely to be. Read on for more practical information you can put to good use.",
        "There is plenty more advice on %keyword% to come. Stay with us for the rest of the article, where you will find additional tips and some ideas worth considering.",
        "Are you ready for even more ideas about %keyword%? The next few paragraphs share further suggestions that many readers find especially useful.",
        "Now that you have the basics of %keyword%, it is time to look at some of the finer details. Keep reading to find out more.",
        "Many people make the same mistakes with %keyword%. Continue reading to make sure you are not one of them, and to learn what you can do differently.",
        "Advice on %keyword% is most useful when it is complete. That is why it pays to read this article all the way through to the end.",
        "Before you make any decisions about %keyword%, read the rest of this article. The remaining sections offer more pointers and a few things to keep in mind.",
        "You have already picked up some useful tips on %keyword%. Read on, because there are several more ideas ahead that could help you even further.",
        "Want more advice on %keyword%? The rest of this article shares further tips, so keep reading and see which suggestions work best for you.",
        "Some of the most helpful advice on %keyword% is still ahead. Keep reading to learn more and to make the most of what this article has to offer.",
        "When you are comparing options for %keyword%, every bit of good advice helps. Continue on to the next part of this article for more tips worth knowing.",
        "It is easy to feel unsure about %keyword% at first. The rest of this article should help clear things up, so please read on and take your time.",
        "Keep reading to discover more ideas about %keyword%. The sections that follow are full of practical tips, and one of them could be exactly what you need.",
        "There is more helpful information still to come. Keep reading to find out what else you should know, and you may discover a tip that makes all the difference.",
        "You are off to a good start, but the best part of this article is still ahead. Read on to learn more and to get the most out of the advice on offer.",
        "Take a moment to think about what you have read so far. Then continue with the rest of the article, where you will find even more useful suggestions.",
        "Good advice is worth taking the time to read in full. The following paragraphs add some important details, so stay with us until the end.",
        "If you have found this article useful so far, there is good news: more practical tips and ideas are waiting in the sections below. Keep reading to find them.",
        "Every paragraph in this article was written to help you. Please keep reading, because the next part contains information that many readers find especially valuable.",
    };
    // This is the only object of this table; it is built without any run-time initialization order
    // to worry about.
    return templates;
}

// Returns the closing paragraphs for the footer section. The same draw picks from this table, one
// draw after the middle section's draw when both sections need filling, so the three sections take
// consecutive values of the generator.
const TemplateTable& FooterTemplates()
{
    // This table has 25 entries as well. The first twenty carry the %keyword% placeholder, and the
    // last five carry none and come out of FillTemplate unchanged. For example, with the keyword
    // "gardening", the first entry becomes "We hope these tips on gardening have been helpful"
    // followed by the rest of its text.
    static constexpr TemplateTable templates = {
        "We hope these tips on %keyword% have been helpful. Keep them in mind, and come back to them whenever you need a quick reminder.",
        "As you can see, there are quite a few questions to think about when it comes to %keyword%. Take the ideas from this article one at a time, and you will soon feel more confident.",
        "Thank you for reading this article. With the information above, you should be better prepared to make sensible choices about %keyword% in the future.",
        "Finding the right ideas for %keyword% is an ongoing process. Use what you have read here as a starting point, and keep looking for new ones as you go.",
        "Now that you have read these tips on %keyword%, why not put some of them into practice? Small steps taken today can lead to real progress over time.",
        "To sum up, decisions about %keyword% do not have to be difficult. With a little patience and the practical advice in this article, you can make them with much more confidence.",
        "The tips in this article should give you a solid foundation for anything to do with %keyword%. Feel free to share them with friends or family who might find them useful too.",
        "Hopefully the information above has answered some of your questions about %keyword%. If new questions come up, a little further reading can go a long way.",
        "Every situation is different, so take what works for you from these tips on %keyword% and adapt it to your own needs. We wish you the best of luck.",
        "There you have it: a collection of practical ideas about %keyword%. Keep this article handy, and return to it whenever you want to refresh your memory.",
        "Whether you are just starting out with %keyword% or already have some experience, the advice in this article should prove useful. Thanks for reading, and good luck.",
        "Making informed choices about %keyword% is easier when you have the right information. We hope this article has given you exactly that.",
        "A few simple habits help with anything to do with %keyword%: stay informed, take your time and ask questions whenever something is unclear. Keep that in mind and you will be well on your way.",
        "With the advice in this article, you should now have a clearer picture of your options for %keyword%. Put it to use, and see how much of a difference a little knowledge can make.",
        "We have covered a lot of ground in this article. Save it so you can look back at the tips on %keyword% later, and remember that everyone learns at their own pace.",
        "Taking the time to get good advice on %keyword% is always a wise investment. Use the ideas in this article as a guide, and adjust them to suit your own circumstances.",
        "That brings us to the end of this article about %keyword%. We hope you found it useful and that you will return the next time you need some friendly advice.",
        "Remember that with %keyword%, steady effort usually works better than quick fixes. Keep the suggestions above in mind, and give yourself time to see results.",
        "Knowing the basics of %keyword% puts you in a much better position. Review the points in this article whenever you need to, and keep building on what you have learned.",
        "In the end, the best approach to %keyword% is the one that fits your needs. We hope the ideas shared here help you find it.",
        "We hope you enjoyed this article and found the information useful. Feel free to come back any time you need a reminder of the tips and ideas covered here.",
        "That wraps up this article. Take what you have learned, put it into practice at your own pace, and don't hesitate to look for more information when you need it.",
        "Thank you for reading all the way to the end. With the advice in this article, you should be well equipped to take the next step with confidence.",
        "The points covered in this article are a good place to start. Keep them in mind, stay curious, and you will continue to make progress over time.",
        "Knowledge is most valuable when it is put to use. We hope this article has given you some practical ideas that you can apply in your own life starting today.",
    };
    // This returns a constant reference, so GenerateInserts and FillSection can only read the
    // table; the output is a new string built by FillTemplate.
    return templates;
}
