// The VS Code side of trevlin lsp: starts the server for VBA files, tells it of files changed on
// disk, and opens the modules of Office documents (trevlin: URIs) read-only through it.
'use strict';

const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

let client;

function activate(context) {
  const program = vscode.workspace.getConfiguration('trevlin').get('path') || 'trevlin';
  const serverOptions = { command: program, args: ['lsp'] };
  const clientOptions = {
    documentSelector: [
      { scheme: 'file', language: 'vba' },
      { scheme: 'trevlin', language: 'vba' },
    ],
    synchronize: {
      fileEvents: vscode.workspace.createFileSystemWatcher(
        '**/*.{bas,cls,frm,dsr,BAS,CLS,FRM,DSR,xlsm,xlam,xlsb,xltm,xls,xla,docm,dotm,doc,dot,pptm,potm,ppam}'),
    },
  };
  client = new LanguageClient('trevlin', 'Trevlin VBA', serverOptions, clientOptions);

  // A module inside an Office document: its text comes from the server's trevlin/moduleText.
  context.subscriptions.push(vscode.workspace.registerTextDocumentContentProvider('trevlin', {
    async provideTextDocumentContent(uri) {
      const result = await client.sendRequest('trevlin/moduleText', { uri: uri.toString(true) });
      return result.text;
    },
  }));
  return client.start();
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
