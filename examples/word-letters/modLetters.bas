Attribute VB_Name = "modLetters"
' Macros for writing a letter: date line, address block and salutation.
Option Explicit

Private Const DATE_BOOKMARK As String = "LetterDate"
Private Const ADDRESS_BOOKMARK As String = "Address"
Private Const SALUTATION_BOOKMARK As String = "Salutation"

' Puts today's date, written out in full, at the date bookmark.
Public Sub InsertLetterDate()
    SetBookmarkText DATE_BOOKMARK, Format$(Date, "d mmmm yyyy")
End Sub

' Asks for the recipient and fills in the address block and the salutation.
Public Sub AddressLetter()
    Dim who As clsRecipient

    Set who = New clsRecipient
    who.LastName = InputBox("Last name:", "Recipient")
    If Len(who.LastName) = 0 Then Exit Sub

    who.Title = InputBox("Title (Mr, Ms, Dr), or leave empty:", "Recipient")
    who.FirstName = InputBox("First name:", "Recipient")
    who.Street = InputBox("Street and number:", "Recipient")
    who.City = InputBox("Postcode and town:", "Recipient")

    SetBookmarkText ADDRESS_BOOKMARK, who.AddressBlock
    SetBookmarkText SALUTATION_BOOKMARK, who.Salutation & ","
End Sub

' The [[placeholders]] still left in the document, separated by commas.
Public Function EmptyPlaceholders(ByVal Doc As Document) As String
    Dim found As Range
    Dim pending As String

    Set found = Doc.Content
    With found.Find
        .Text = "\[\[*\]\]"
        .MatchWildcards = True
        Do While .Execute
            If Len(pending) > 0 Then pending = pending & ", "
            pending = pending & found.Text
            found.Collapse wdCollapseEnd
        Loop
    End With
    EmptyPlaceholders = pending
End Function

' Replaces the text of a bookmark and puts the bookmark back around the new text,
' so that the macro can run again on the same letter.
Private Sub SetBookmarkText(ByVal BookmarkName As String, ByVal NewText As String)
    Dim target As Range

    If Not ActiveDocument.Bookmarks.Exists(BookmarkName) Then Exit Sub
    Set target = ActiveDocument.Bookmarks(BookmarkName).Range
    target.Text = NewText
    ActiveDocument.Bookmarks.Add BookmarkName, target
End Sub
