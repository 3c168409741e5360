// trevlin lsp over its pipes, driven by vscode-jsonrpc and vscode-languageserver-protocol (the
// libraries VS Code's own client is built on): the lifecycle, the requests, the open documents'
// edits, cancelling, and malformed messages.
//
//   node protocol.test.mjs TREVLIN
//
// Exits 77 (skipped) when the libraries are not installed (npm ci in this folder).
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

// Both are CommonJS packages.
const require = createRequire(import.meta.url);
let rpc, protocol;
try {
  rpc = require('vscode-jsonrpc/node');
  protocol = require('vscode-languageserver-protocol/node');
} catch {
  console.log('skipped: vscode-jsonrpc is not installed (run npm ci in tests/lsp/client)');
  process.exit(77);
}

const trevlin = process.argv[2];
if (!trevlin) {
  console.error('usage: node protocol.test.mjs TREVLIN');
  process.exit(2);
}

const root = mkdtempSync(join(tmpdir(), 'trevlin-lsp-'));
const workspace = join(root, 'project');
mkdirSync(workspace);
const crlf = (lines) => lines.join('\r\n') + '\r\n';
const module1 = crlf([
  'Attribute VB_Name = "Module1"',
  'Option Explicit',
  'Private Const Greeting As String = "Hello"',
  '',
  'Public Sub Main()',
  '    ShowIt Greeting',
  '    Helpers.Twice 2',
  'End Sub',
  '',
  'Private Sub ShowIt(ByVal text As String)',
  '    Debug.Print text',
  'End Sub',
]);
writeFileSync(join(workspace, 'Module1.bas'), module1);
writeFileSync(join(workspace, 'Helpers.bas'), crlf([
  'Attribute VB_Name = "Helpers"',
  'Public Function Twice(ByVal n As Long) As Long',
  '    Twice = n * 2',
  'End Function',
]));
writeFileSync(join(workspace, 'Broken.bas'), 'Attribute VB_Name = "Broken"\r\nDim x\u0000\r\n');
const uri = (name) => pathToFileURL(join(workspace, name)).href;

// A server with a connection to it, the messages it logs kept.
function start(options = {}) {
  const child = spawn(trevlin, ['lsp'], { stdio: ['pipe', 'pipe', 'inherit'] });
  const exited = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
  if (options.raw) return { child, exited };
  const connection = protocol.createProtocolConnection(
    new rpc.StreamMessageReader(child.stdout), new rpc.StreamMessageWriter(child.stdin));
  const logs = [];
  connection.onNotification(protocol.LogMessageNotification.type, (p) => logs.push(p.message));
  connection.onRequest(protocol.RegistrationRequest.type, () => null);
  connection.listen();
  return { child, exited, connection, logs };
}

async function initialize(server, capabilities = {}, folder = workspace) {
  const result = await server.connection.sendRequest(protocol.InitializeRequest.type, {
    processId: process.pid,
    rootUri: null,
    workspaceFolders: [{ uri: pathToFileURL(folder).href, name: 'project' }],
    capabilities,
  });
  return result;
}

async function stop(server) {
  await server.connection.sendRequest(protocol.ShutdownRequest.type);
  await server.connection.sendNotification(protocol.ExitNotification.type);
  const code = await server.exited;
  server.connection.dispose();
  return code;
}

const symbols = (connection, name) => connection.sendRequest(
  protocol.DocumentSymbolRequest.type, { textDocument: { uri: uri(name) } });

after(() => rmSync(root, { recursive: true, force: true }));

describe('a session', () => {
  let server;
  before(async () => {
    server = start();
    const result = await initialize(server, { general: { positionEncodings: ['utf-8', 'utf-16'] } });
    assert.equal(result.capabilities.positionEncoding, 'utf-8');
    assert.deepEqual(result.capabilities.textDocumentSync, { openClose: true, change: 2 });
    for (const provider of ['documentSymbolProvider', 'workspaceSymbolProvider',
      'definitionProvider', 'foldingRangeProvider']) {
      assert.equal(result.capabilities[provider], true, provider);
    }
    await server.connection.sendNotification(protocol.InitializedNotification.type, {});
  });
  after(async () => assert.equal(await stop(server), 0));

  test('the outline of a module: its declarations and procedures, in the file\'s lines', async () => {
    const [module] = await symbols(server.connection, 'Module1.bas');
    assert.equal(module.name, 'Module1');
    assert.equal(module.kind, protocol.SymbolKind.Module);
    assert.deepEqual(module.children.map((s) => s.name), ['(Declaration)', 'Main', 'ShowIt']);
    const [declarations, main, showIt] = module.children;
    assert.deepEqual(declarations.children.map((s) => [s.name, s.kind, s.detail]),
      [['Greeting', protocol.SymbolKind.Constant, 'Private Const As String = "Hello"']]);
    assert.deepEqual(main.range, { start: { line: 4, character: 0 }, end: { line: 7, character: 7 } });
    assert.deepEqual(main.selectionRange,
      { start: { line: 4, character: 11 }, end: { line: 4, character: 15 } });
    assert.equal(main.kind, protocol.SymbolKind.Function);
    assert.equal(showIt.detail, 'Private Sub(ByVal text As String)');
  });

  test('a file that cannot be read is reported in the log, and the rest is read', async () => {
    const found = await server.connection.sendRequest(protocol.WorkspaceSymbolRequest.type,
      { query: 'twice' });
    assert.deepEqual(found.map((s) => [s.name, s.containerName]), [['Twice', 'Helpers']]);
    assert.ok(server.logs.some((m) => m.includes('Broken.bas')), server.logs.join('\n'));
  });

  test('workspace symbols match as the filter does: case ignored, * and ?', async () => {
    const names = async (query) => (await server.connection.sendRequest(
      protocol.WorkspaceSymbolRequest.type, { query })).map((s) => s.name).sort();
    assert.deepEqual(await names('SHOW'), ['ShowIt']);
    assert.deepEqual(await names('m*'), ['Main', 'Module1']);
    assert.deepEqual(await names('?elpers'), ['Helpers']);
    assert.deepEqual(await names('nothing*'), []);
  });

  test('a procedure\'s definition, by its name or Module.Name', async () => {
    const definition = (line, character) => server.connection.sendRequest(
      protocol.DefinitionRequest.type,
      { textDocument: { uri: uri('Module1.bas') }, position: { line, character } });
    assert.deepEqual(await definition(6, 14), [{ uri: uri('Helpers.bas'),
      range: { start: { line: 1, character: 16 }, end: { line: 1, character: 21 } } }]);
    assert.deepEqual(await definition(5, 6), [{ uri: uri('Module1.bas'),
      range: { start: { line: 9, character: 12 }, end: { line: 9, character: 18 } } }]);
    assert.deepEqual(await definition(10, 5), []);  // Debug: no procedure of the workspace
  });

  test('a fold for each procedure', async () => {
    const folds = await server.connection.sendRequest(protocol.FoldingRangeRequest.type,
      { textDocument: { uri: uri('Module1.bas') } });
    assert.deepEqual(folds.map((f) => [f.startLine, f.endLine]), [[4, 7], [9, 11]]);
  });

  test('the outline and the workspace follow unsaved edits, applied incrementally', async () => {
    const textDocument = { uri: uri('Module1.bas'), version: 1 };
    await server.connection.sendNotification(protocol.DidOpenTextDocumentNotification.type,
      { textDocument: { ...textDocument, languageId: 'vba', text: module1 } });
    await server.connection.sendNotification(protocol.DidChangeTextDocumentNotification.type, {
      textDocument: { ...textDocument, version: 2 },
      contentChanges: [
        { range: { start: { line: 12, character: 0 }, end: { line: 12, character: 0 } },
          text: 'Sub Added()\r\nEnd Sub\r\n' },
        { range: { start: { line: 9, character: 12 }, end: { line: 9, character: 18 } },
          text: 'Display' },
      ],
    });
    const [module] = await symbols(server.connection, 'Module1.bas');
    assert.deepEqual(module.children.map((s) => s.name),
      ['(Declaration)', 'Main', 'Display', 'Added']);
    assert.deepEqual(module.children[3].range.start, { line: 12, character: 0 });
    const found = await server.connection.sendRequest(protocol.WorkspaceSymbolRequest.type,
      { query: 'display' });
    assert.deepEqual(found.map((s) => s.name), ['Display']);
    await server.connection.sendNotification(protocol.DidCloseTextDocumentNotification.type,
      { textDocument });
  });

  test('files changed on disk are read again when the client says so', async () => {
    writeFileSync(join(workspace, 'Later.bas'),
      crlf(['Attribute VB_Name = "Later"', 'Sub Fresh()', 'End Sub']));
    await server.connection.sendNotification(protocol.DidChangeWatchedFilesNotification.type,
      { changes: [{ uri: uri('Later.bas'), type: protocol.FileChangeType.Created }] });
    const found = await server.connection.sendRequest(protocol.WorkspaceSymbolRequest.type,
      { query: 'fresh' });
    assert.deepEqual(found.map((s) => s.location.uri), [uri('Later.bas')]);
    rmSync(join(workspace, 'Later.bas'));
    await server.connection.sendNotification(protocol.DidChangeWatchedFilesNotification.type,
      { changes: [{ uri: uri('Later.bas'), type: protocol.FileChangeType.Deleted }] });
    assert.deepEqual(await server.connection.sendRequest(protocol.WorkspaceSymbolRequest.type,
      { query: 'fresh' }), []);
  });

  test('an unknown method is answered with MethodNotFound', async () => {
    await assert.rejects(server.connection.sendRequest('trevlin/noSuchMethod', {}),
      (e) => e.code === rpc.ErrorCodes.MethodNotFound);
  });
});

test('positions are UTF-16 when the client offers nothing else', async () => {
  const server = start();
  const result = await initialize(server);
  assert.equal(result.capabilities.positionEncoding, 'utf-16');
  assert.equal(await stop(server), 0);
});

test('a request cancelled while it waits is answered with RequestCancelled', async () => {
  // Many files, indexed by the first workspace/symbol: the requests behind it wait meanwhile.
  const many = join(root, 'many');
  mkdirSync(many);
  for (let i = 0; i < 1000; ++i) {
    writeFileSync(join(many, `M${i}.bas`), crlf([`Attribute VB_Name = "M${i}"`,
      ...Array.from({ length: 20 }, (_, k) => `Sub P${i}_${k}()\r\nEnd Sub`)]));
  }
  const server = start();
  await initialize(server, {}, many);
  const first = server.connection.sendRequest(protocol.WorkspaceSymbolRequest.type,
    { query: 'p1_1' });
  const source = new rpc.CancellationTokenSource();
  const second = server.connection.sendRequest(protocol.WorkspaceSymbolRequest.type,
    { query: 'p2_2' }, source.token);
  source.cancel();
  assert.ok((await first).length > 0);
  await assert.rejects(second, (e) => e.code === protocol.LSPErrorCodes.RequestCancelled);
  assert.equal(await stop(server), 0);
});

test('malformed messages are answered and the server goes on', async () => {
  const { child, exited } = start({ raw: true });
  const reader = new rpc.StreamMessageReader(child.stdout);
  const responses = [];
  let wake;
  reader.listen((message) => {
    responses.push(message);
    if (wake) wake();
  });
  const next = async (count) => {
    while (responses.length < count) await new Promise((resolve) => { wake = resolve; });
    return responses[count - 1];
  };
  const frame = (body) => `Content-Length: ${Buffer.byteLength(body)}\r\n\r\n${body}`;
  child.stdin.write(frame('{"jsonrpc": "2.0", "id": 1, "method": '));
  assert.deepEqual([(await next(1)).id, (await next(1)).error.code], [null, -32700]);
  child.stdin.write(frame('{"jsonrpc": "2.0", "id": 2}'));
  assert.deepEqual([(await next(2)).id, (await next(2)).error.code], [2, -32600]);
  child.stdin.write(frame('[1, 2]'));
  assert.equal((await next(3)).error.code, -32600);
  child.stdin.write('Content-Type: nothing\r\n\r\n');
  assert.equal((await next(4)).error.code, -32700);
  child.stdin.write(frame('{"jsonrpc": "2.0", "id": 5, "method": "workspace/symbol", "params": {}}'));
  assert.equal((await next(5)).error.code, -32002);  // not initialized yet
  child.stdin.write(frame(JSON.stringify(
    { jsonrpc: '2.0', id: 6, method: 'initialize', params: { capabilities: {} } })));
  assert.equal((await next(6)).result.capabilities.positionEncoding, 'utf-16');
  child.stdin.write(frame('{"jsonrpc": "2.0", "method": "exit"}'));
  assert.equal(await exited, 1);  // exit without shutdown
});
