Attribute VB_Name = "modConstants"
' Constants shared by the sheets.
Option Explicit

' The sheets are protected against slips, not against people.
Public Const SHEET_PASSWORD As String = "budget"
